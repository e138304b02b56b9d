# rootcalc as a user works it, under Xvfb with real X input. First run: passes through "x1" with
# the answers typed into the three boxes: 1, 0, 0 shows the root with no message; 1, -3, 2 shows
# "дискрименант больше нуля!" and then the root; 1e-400 reads as 0 for b and c, and as a it gets
# the message that 0 gets; 3.5e38 as a gets the message that 1e39 gets, while 3.4028235E+38, the
# largest single, is taken. Second run: 1, 0, 1; closing "дискрименант меньше нуля!" ends the
# program with status 0.
source "$XSESSION"
program=$1
main_title="решение квадратных уравнений"

# The screen under Label1 (360, 1920; 4095 x 615 twips).
label_picture() { region_print "$window" $((360 / 15)) $((1920 / 15)) $((4095 / 15)) $((615 / 15)); }
label_shows() { # print
    label_picture
    [ "$print" = "$1" ]
}
label_changed() { # print
    label_picture
    [ "$print" != "$1" ]
}

# Runs a check while a pass goes on, where a message box would stop it.
without_message() { # check...
    window_absent rootcalc || fail "a message box stopped the pass $pass"
    "$@"
}

press_x1() { # Command1 at 1680, 360, 1335 x 495 twips
    click_at "$window" $((1680 / 15 + 44)) $((360 / 15 + 16))
}

# Keeps in $box the id of the input box titled $1, once it is shown. There is no window manager
# to give the focus, so the box is given it before any key.
focus_box() { # title
    wait_for "no box \"$1\" appeared in the pass $pass" without_message window_shown_while_running "$1"
    box=${shown%%$'\n'*}
    x_input windowfocus --sync "$box"
}

# One click on "x1" and the answers to a, b and c: fewer where a message is to stop the pass.
answer_pass() { # answer...
    local titles=("Первый вопрос" "второй вопрос" "третий вопрос") i=0 answer
    pass="$*"
    press_x1
    for answer in "$@"; do
        focus_box "${titles[i]}"
        type_text "$answer"
        press_key Return
        window_gone "${titles[i]}"
        i=$((i + 1))
    done
}

# Every message box is titled rootcalc, so what one says is told by its picture, once it no longer
# changes after it took the focus.
box_picture() {
    local geometry WINDOW X Y WIDTH HEIGHT SCREEN
    geometry=$(xdotool getwindowgeometry --shell "$box" 2>&1) || fail "no geometry for the message box: $geometry"
    eval "$geometry"
    region_print "$box" 0 0 "$WIDTH" "$HEIGHT"
}
box_shows() { # print
    box_picture
    [ "$print" = "$1" ]
}
box_settled() {
    local before
    box_picture
    before=$print
    sleep 0.1
    box_shows "$before"
}
open_message() {
    wait_for "no message box appeared in the pass $pass" window_shown_while_running rootcalc
    box=${shown%%$'\n'*}
    x_input windowfocus --sync "$box"
    wait_drawn "$box"
}
# Keeps in $print the picture of the message box that is open, for the boxes that follow.
close_new_message() {
    open_message
    wait_for "the message box did not settle" box_settled
    press_key Return
    window_gone rootcalc
}
close_message() { # print what
    open_message
    wait_for "the message box does not show $2" box_shows "$1"
    press_key Return
    window_gone rootcalc
}

start_x

start_program "$program"
find_window window "$main_title"
wait_drawn "$window"
label_picture
empty_label=$print

answer_pass 1 0 0
wait_for "Label1 shows no root after 1, 0, 0" without_message label_changed "$empty_label"
label_picture
zero_root=$print

answer_pass 1 -3 2
close_new_message
greater_than_zero=$print
wait_for "Label1 does not show the new root after 1, -3, 2" label_changed "$zero_root"
label_picture
root_of_two=$print
still_running

answer_pass 1 1e-400 0
wait_for "Label1 does not show the root 0 after 1, 1e-400, 0" without_message label_shows "$zero_root"
answer_pass 1 -2 1e-400
close_message "$greater_than_zero" "\"дискрименант больше нуля!\" after 1, -2, 1e-400"
wait_for "Label1 does not show the root 2 after 1, -2, 1e-400" label_shows "$root_of_two"

answer_pass 0
close_new_message
a_is_zero=$print
answer_pass 1e-400
close_message "$a_is_zero" "the message on a = 0 after a = 1e-400"

answer_pass 1e39
close_new_message
a_too_large=$print
answer_pass 3.5e38
close_message "$a_too_large" "the message on a too large after a = 3.5e38"

answer_pass 3.4028235E+38
focus_box "второй вопрос"
press_key Escape
window_gone "второй вопрос"

still_running
close_window "$window"
expect_exit_status 0

start_program "$program"
find_window window "$main_title"
answer_pass 1 0 1
open_message
press_key Return
expect_exit_status 0
