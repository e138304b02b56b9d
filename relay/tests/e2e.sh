# relay as a user works it, under Xvfb with real X input: the buttons clicked in order open "Form2"
# and "Form3" and count in Form3's label; then the windows are closed one by one as by their close
# buttons, and the program ends with the last of them, with status 0.
source "$XSESSION"
program=$1

start_x
start_program "$program"

# Places in pixels: twips / 15, each click in the middle of the window's Command1.
form1=$(window_named Form1)
settle
click_at "$form1" $(((360 + 2415 / 2) / 15)) $(((240 + 855 / 2) / 15))

form2=$(window_named Form2)
settle
click_at "$form2" $(((1440 + 2175 / 2) / 15)) $(((960 + 615 / 2) / 15))

form3=$(window_named Form3)
settle
label3=(3000 1080 1455 1695)
label3_look=(region_print "$form3" $((label3[0] / 15)) $((label3[1] / 15)) $((label3[2] / 15)) $((label3[3] / 15)))
before=$("${label3_look[@]}")
click_at "$form3" $(((720 + 1695 / 2) / 15)) $(((840 + 975 / 2) / 15))
[ "$("${label3_look[@]}")" != "$before" ] || fail "the click in Form3 left its label as it was"

close_window "$form1"
window_gone Form1
still_running
close_window "$form2"
window_gone Form2
still_running
close_window "$form3"
expect_exit_status 0
