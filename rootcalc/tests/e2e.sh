# rootcalc as a user works it, under Xvfb with real X input. First run: "x1", then 1, -3, 2 typed
# into the three boxes; "дискрименант больше нуля!" is closed and the root shows in Label1.
# Second run: 1, 0, 1; closing "дискрименант меньше нуля!" ends the program with status 0.
source "$XSESSION"
program=$1
main_title="решение квадратных уравнений"

# The screen under Label1 (360, 1920; 4095 x 615 twips).
label_picture() { # window
    region_print "$1" $((360 / 15)) $((1920 / 15)) $((4095 / 15)) $((615 / 15))
}

# There is no window manager to give the focus, so the dialog is given it before any key.
answer_box() { # title text
    local box
    box=$(window_named "$1")
    xdotool windowfocus --sync "$box"
    settle
    # "--": an answer such as "-3" is text to type, not an option of xdotool's.
    [ -z "$2" ] || { xdotool type --delay 30 -- "$2"; settle; }
    press_key Return
    window_gone "$1"
}

press_x1() { # window; Command1 at 1680, 360, 1335 x 495 twips
    click_at "$1" $((1680 / 15 + 44)) $((360 / 15 + 16))
}

start_x

start_program "$program"
window=$(window_named "$main_title")
settle
empty_label=$(label_picture "$window")
press_x1 "$window"
answer_box "Первый вопрос" 1
answer_box "второй вопрос" -3
answer_box "третий вопрос" 2
answer_box rootcalc ""
settle
[ "$(label_picture "$window")" != "$empty_label" ] || fail "Label1 shows no root after the pass"
still_running
close_window "$window"
expect_exit_status 0

start_program "$program"
window=$(window_named "$main_title")
settle
press_x1 "$window"
answer_box "Первый вопрос" 1
answer_box "второй вопрос" 0
answer_box "третий вопрос" 1
answer_box rootcalc ""
expect_exit_status 0
