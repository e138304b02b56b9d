# mosaic as a user works it, under Xvfb with real X input: the four pieces dragged onto their own
# cells, "Проверка", a double click that sends a piece back, "Сброс"; a drag whose release never
# reaches the program, which must drop nothing later; drags under which other buttons go down and
# up, which end where the left button goes up; and "Выход" ending the program with status 0.
# Places in pixels: twips / 15.
source "$XSESSION"
program=$1

navy="#000080" white="#FFFFFF"
piece_x() { echo $(((480 + 1440 * $1) / 15 + 40)); }
piece_y=$((4920 / 15 + 40))
cell_x() { echo $(((4200 + 2040 * ($1 / 2)) / 15 + 68)); }
cell_y() { echo $(((840 + 1800 * ($1 % 2)) / 15 + 60)); }
background_x=240 background_y=150 # between the sample and the cells
button() { # left top: the middle of the button there
    echo $(($1 / 15 + 48)) $(($2 / 15 + 12))
}

cell_is_empty() { pixel_is "$window" "$(cell_x "$1")" "$(cell_y "$1")" "$navy"; }
cell_is_filled() { pixel_is_not "$window" "$(cell_x "$1")" "$(cell_y "$1")" "$navy"; }
piece_is_hidden() { pixel_is "$window" "$(piece_x "$1")" $piece_y "$white"; }
piece_is_shown() { pixel_is_not "$window" "$(piece_x "$1")" $piece_y "$white"; }

# The inside of cell k (2055 x 1815 twips, in its border).
cell_look() {
    region_print "$window" $(((4200 + 2040 * ($1 / 2)) / 15 + 2)) $(((840 + 1800 * ($1 % 2)) / 15 + 2)) 133 117
}
cell_shows() { # cell look
    cell_look "$1"
    [ "$print" = "$2" ]
}

start_x
start_program "$program"
find_window window Form1

wait_for "cell 0 does not start empty (navy)" cell_is_empty 0
region_print "$window" 16 8 681 41
title_before=$print

piece_in_cell=()
for k in 0 1 2 3; do
    drag_between "$window" "$(piece_x $k)" $piece_y "$(cell_x $k)" "$(cell_y $k)"
    wait_for "cell $k still looks empty after the drop" cell_is_filled $k
    wait_for "piece $k is still in the row" piece_is_hidden $k
    cell_look $k
    piece_in_cell[k]=$print
done

click_at "$window" $(button 6360 5760)
wait_for "the title shows no verdict after the check" region_differs "$window" 16 8 681 41 "$title_before"

double_click_at "$window" "$(cell_x 2)" "$(cell_y 2)"
wait_for "cell 2 is not empty after the double click" cell_is_empty 2
wait_for "piece 2 is not back in the row" piece_is_shown 2

click_at "$window" $(button 8160 5160)
for k in 0 1 2 3; do
    wait_for "cell $k is not empty after the reset" cell_is_empty $k
    wait_for "piece $k is not back after the reset" piece_is_shown $k
done

# Piece 0 pressed, and the window unmapped under the held button, so that the release goes
# nowhere. Neither a click on cell 0 nor the next drag, of piece 1 onto cell 1, drops piece 0.
x_input mousemove --window "$window" "$(piece_x 0)" $piece_y mousedown 1
x_input windowunmap --sync "$window"
x_input mouseup 1
x_input windowmap --sync "$window"
wait_for "the board is not drawn again after the window came back" cell_is_empty 1
click_at "$window" "$(cell_x 0)" "$(cell_y 0)"
drag_between "$window" "$(piece_x 1)" $piece_y "$(cell_x 1)" "$(cell_y 1)"
wait_for "piece 1 is not in cell 1 after a drag that followed a lost release" cell_shows 1 "${piece_in_cell[1]}"
check "piece 0 left the row: the drag that lost its release dropped it later" piece_is_shown 0
check "cell 0 took piece 0 at a click, from the drag that lost its release" cell_is_empty 0
wait_for "piece 1 is still in the row after its drop on cell 1" piece_is_hidden 1

# Piece 2 pressed with the left button, the right pressed on the background and the left
# released there: the drag ends there, and the right going up over cell 2 drops nothing.
x_input mousemove --window "$window" "$(piece_x 2)" $piece_y mousedown 1
move_between "$window" "$(piece_x 2)" $piece_y $background_x $background_y
x_input mousedown 3 mouseup 1
move_between "$window" $background_x $background_y "$(cell_x 2)" "$(cell_y 2)"
x_input mouseup 3
# Piece 3 dragged onto cell 3 with a middle click on the way: the drag is the left button's.
x_input mousemove --window "$window" "$(piece_x 3)" $piece_y mousedown 1
move_between "$window" "$(piece_x 3)" $piece_y $background_x $background_y
x_input click 2
move_between "$window" $background_x $background_y "$(cell_x 3)" "$(cell_y 3)"
x_input mouseup 1
wait_for "piece 3 is not in cell 3 after a drag with a middle click on the way" cell_shows 3 "${piece_in_cell[3]}"
wait_for "piece 3 is still in the row after its drop on cell 3" piece_is_hidden 3
check "cell 2 took piece 2 where the right button went up, after its drag had ended" cell_is_empty 2
check "piece 2 left the row, though its drag ended on the background" piece_is_shown 2

click_at "$window" $(button 8160 5760)
expect_exit_status 0
