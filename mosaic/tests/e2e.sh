# mosaic as a user works it, under Xvfb with real X input: the four pieces dragged onto their own
# cells, "Проверка", a double click that sends a piece back, "Сброс", and "Выход" ending the
# program with status 0. Places in pixels: twips / 15.
source "$XSESSION"
program=$1

navy="#000080" white="#FFFFFF"
piece_x() { echo $(((480 + 1440 * $1) / 15 + 40)); }
piece_y=$((4920 / 15 + 40))
cell_x() { echo $(((4200 + 2040 * ($1 / 2)) / 15 + 68)); }
cell_y() { echo $(((840 + 1800 * ($1 % 2)) / 15 + 60)); }
button() { # left top: the middle of the button there
    echo $(($1 / 15 + 48)) $(($2 / 15 + 12))
}

cell_is_empty() { pixel_is "$window" "$(cell_x "$1")" "$(cell_y "$1")" "$navy"; }
cell_is_filled() { pixel_is_not "$window" "$(cell_x "$1")" "$(cell_y "$1")" "$navy"; }
piece_is_hidden() { pixel_is "$window" "$(piece_x "$1")" $piece_y "$white"; }
piece_is_shown() { pixel_is_not "$window" "$(piece_x "$1")" $piece_y "$white"; }

start_x
start_program "$program"
find_window window Form1

wait_for "cell 0 does not start empty (navy)" cell_is_empty 0
region_print "$window" 16 8 681 41
title_before=$print

for k in 0 1 2 3; do
    drag_between "$window" "$(piece_x $k)" $piece_y "$(cell_x $k)" "$(cell_y $k)"
    wait_for "cell $k still looks empty after the drop" cell_is_filled $k
    wait_for "piece $k is still in the row" piece_is_hidden $k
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

click_at "$window" $(button 8160 5760)
expect_exit_status 0
