# lineup as a user works it, under Xvfb with real X input: "Пуск" opens the slots; drags under
# which other buttons go down and up end where the left button goes up; "абак" dragged into slot 1
# shows there, "Проверка" shows the count, then "Выход" ends the program with status 0.
source "$XSESSION"
program=$1

# Places in pixels: twips / 15. Buttons at top 4920, 97 x 33; slot k at 600 + 600, 1320 + 240 +
# 600 (k - 1) inside the frame (185 x 33); the words at 5520, 1680 + 600 k (121 x 25), "счёты"
# k = 1 and "абак" k = 3; the count Label6 at 7440, 4080 (57 x 41).
slot_x=$(((600 + 600) / 15))
slot_y() { echo $(((1320 + 240 + 600 * ($1 - 1)) / 15)); }
word_x=$((5520 / 15 + 60))
word_y() { echo $(((1680 + 600 * $1) / 15 + 12)); }
count_x=$((7440 / 15)) count_y=$((4080 / 15))
background_x=320 background_y=160 # between the frame and the words

slot_is_empty() { region_is "$window" $((slot_x + 2)) $(($(slot_y "$1") + 2)) 181 29 "$empty_slot"; }
slot_is_filled() { region_differs "$window" $((slot_x + 2)) $(($(slot_y "$1") + 2)) 181 29 "$empty_slot"; }

start_x
start_program "$program"
find_window window Form1

wait_for "the words are not shown in light yellow" pixel_is "$window" $((word_x + 40)) "$(word_y 3)" "#FFFFC0"
pixel_at "$window" 5 5
background=$pixel
check "the count shows before a check" pixel_is "$window" $((count_x + 1)) $((count_y + 20)) "$background"

click_at "$window" $((480 / 15 + 48)) $((4920 / 15 + 16))
wait_for "slot 1 is not shown after Пуск" pixel_is "$window" $((slot_x + 90)) $(($(slot_y 1) + 16)) "#FFFFC0"
region_print "$window" $((slot_x + 2)) $(($(slot_y 1) + 2)) 181 29
empty_slot=$print

# "абак" pressed with the left button, the right pressed on the background and the left released
# there: the drag ends there, and the right going up over slot 1 drops nothing.
x_input mousemove --window "$window" $word_x "$(word_y 3)" mousedown 1
move_between "$window" $word_x "$(word_y 3)" $background_x $background_y
x_input mousedown 3 mouseup 1
move_between "$window" $background_x $background_y $((slot_x + 92)) $(($(slot_y 1) + 16))
x_input mouseup 3
# "счёты" dragged into slot 2 with a middle click on the way: the drag is the left button's.
x_input mousemove --window "$window" $word_x "$(word_y 1)" mousedown 1
move_between "$window" $word_x "$(word_y 1)" $background_x $background_y
x_input click 2
move_between "$window" $background_x $background_y $((slot_x + 92)) $(($(slot_y 2) + 16))
x_input mouseup 1
wait_for "slot 2 still looks empty after a drag with a middle click on the way" slot_is_filled 2
check "slot 1 took a word where the right button went up, after the drag had ended" slot_is_empty 1

drag_between "$window" $word_x "$(word_y 3)" $((slot_x + 92)) $(($(slot_y 1) + 16))
wait_for "slot 1 still looks empty after the drop" slot_is_filled 1

click_at "$window" $((4560 / 15 + 48)) $((4920 / 15 + 16))
wait_for "the count is not shown after Проверка" pixel_is "$window" $count_x $((count_y + 20)) "#800000"

click_at "$window" $((6600 / 15 + 48)) $((4920 / 15 + 16))
expect_exit_status 0
