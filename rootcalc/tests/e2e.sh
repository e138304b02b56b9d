# rootcalc as a user works it, under Xvfb with real X input. First run: "x1", then 1, -3, 2 typed
# into the three boxes; "дискрименант больше нуля!" is closed and the root shows in Label1.
# Second run: 1, 0, 1; closing "дискрименант меньше нуля!" ends the program with status 0.
source "$XSESSION"
program=$1
main_title="решение квадратных уравнений"

# The screen under Label1 (360, 1920; 4095 x 615 twips).
label_picture() { region_print "$window" $((360 / 15)) $((1920 / 15)) $((4095 / 15)) $((615 / 15)); }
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

open_message() {
    find_window box rootcalc
    x_input windowfocus --sync "$box"
}

start_x

start_program "$program"
find_window window "$main_title"
wait_drawn "$window"
label_picture
empty_label=$print

answer_pass 1 -3 2
open_message
press_key Return
window_gone rootcalc
wait_for "Label1 shows no root after the pass" label_changed "$empty_label"
still_running
close_window "$window"
expect_exit_status 0

start_program "$program"
find_window window "$main_title"
answer_pass 1 0 1
open_message
press_key Return
expect_exit_status 0
