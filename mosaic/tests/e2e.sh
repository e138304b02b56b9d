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

start_x
start_program "$program"
window=$(window_named Form1)
settle

[ "$(pixel_at "$window" "$(cell_x 0)" "$(cell_y 0)")" = "$navy" ] || fail "cell 0 does not start empty (navy)"
title_before=$(region_print "$window" 16 8 681 41)

for k in 0 1 2 3; do
    drag_between "$window" "$(piece_x $k)" $piece_y "$(cell_x $k)" "$(cell_y $k)"
    [ "$(pixel_at "$window" "$(cell_x $k)" "$(cell_y $k)")" != "$navy" ] || fail "cell $k still looks empty after the drop"
    [ "$(pixel_at "$window" "$(piece_x $k)" $piece_y)" = "$white" ] || fail "piece $k is still in the row"
done

click_at "$window" $(button 6360 5760)
[ "$(region_print "$window" 16 8 681 41)" != "$title_before" ] || fail "the title shows no verdict after the check"

double_click_at "$window" "$(cell_x 2)" "$(cell_y 2)"
[ "$(pixel_at "$window" "$(cell_x 2)" "$(cell_y 2)")" = "$navy" ] || fail "cell 2 is not empty after the double click"
[ "$(pixel_at "$window" "$(piece_x 2)" $piece_y)" != "$white" ] || fail "piece 2 is not back in the row"

click_at "$window" $(button 8160 5160)
for k in 0 1 2 3; do
    [ "$(pixel_at "$window" "$(cell_x $k)" "$(cell_y $k)")" = "$navy" ] || fail "cell $k is not empty after the reset"
    [ "$(pixel_at "$window" "$(piece_x $k)" $piece_y)" != "$white" ] || fail "piece $k is not back after the reset"
done

click_at "$window" $(button 8160 5760)
expect_exit_status 0
