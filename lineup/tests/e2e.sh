# lineup as a user works it, under Xvfb with real X input: "Пуск" opens the slots, "абак" dragged
# into slot 1 shows there, "Проверка" shows the count, then "Выход" ends the program with status 0.
source "$XSESSION"
program=$1

start_x
start_program "$program"
window=$(window_named Form1)
settle

# Places in pixels: twips / 15. Buttons at top 4920, 97 x 33; slot 1 at 600 + 600, 1320 + 240 inside
# the frame (185 x 33); "абак" at 5520, 3480 (121 x 25); the count Label6 at 7440, 4080 (57 x 41).
slot1_x=$(((600 + 600) / 15)) slot1_y=$(((1320 + 240) / 15))
count_x=$((7440 / 15)) count_y=$((4080 / 15))
background=$(pixel_at "$window" 5 5)

[ "$(pixel_at "$window" $((count_x + 1)) $((count_y + 20)))" = "$background" ] || fail "the count shows before a check"

click_at "$window" $((480 / 15 + 48)) $((4920 / 15 + 16))
[ "$(pixel_at "$window" $((slot1_x + 90)) $((slot1_y + 16)))" = "#FFFFC0" ] || fail "slot 1 is not shown after Пуск"
empty_slot=$(region_print "$window" $((slot1_x + 2)) $((slot1_y + 2)) 181 29)

drag_between "$window" $((5520 / 15 + 60)) $((3480 / 15 + 12)) $((slot1_x + 92)) $((slot1_y + 16))
[ "$(region_print "$window" $((slot1_x + 2)) $((slot1_y + 2)) 181 29)" != "$empty_slot" ] ||
    fail "slot 1 still looks empty after the drop"

click_at "$window" $((4560 / 15 + 48)) $((4920 / 15 + 16))
[ "$(pixel_at "$window" $count_x $((count_y + 20)))" = "#800000" ] || fail "the count is not shown after Проверка"

click_at "$window" $((6600 / 15 + 48)) $((4920 / 15 + 16))
expect_exit_status 0
