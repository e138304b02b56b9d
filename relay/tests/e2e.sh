# relay as a user works it, under Xvfb with real X input: the buttons clicked in order open "Form2"
# and "Form3" and count in Form3's label; then the windows are closed one by one as by their close
# buttons, and the program ends with the last of them, with status 0.
source "$XSESSION"
program=$1

# Places in pixels: twips / 15, each click in the middle of the window's Command1. The windows
# open on top of one another, so a window that has not been drawn yet shows the one below it:
# a window is drawn once its label reads "Label1" as Form1's did.
label_top_left() { # window left top (twips): "Label1" fits in its top left corner
    region_print "$1" $(($2 / 15)) $(($3 / 15)) 60 20
}
label_reads() { # window left top print
    label_top_left "$1" "$2" "$3"
    [ "$print" = "$4" ]
}
label_changed() { # window left top print
    label_top_left "$1" "$2" "$3"
    [ "$print" != "$4" ]
}

start_x
start_program "$program"

find_window form1 Form1
wait_drawn "$form1"
label_top_left "$form1" 2160 1560
design_label=$print
click_at "$form1" $(((360 + 2415 / 2) / 15)) $(((240 + 855 / 2) / 15))

find_window form2 Form2
wait_for "Form2's label does not read Label1" label_reads "$form2" 1080 1920 "$design_label"
click_at "$form2" $(((1440 + 2175 / 2) / 15)) $(((960 + 615 / 2) / 15))

find_window form3 Form3
wait_for "Form3's label does not read Label1" label_reads "$form3" 3000 1080 "$design_label"
click_at "$form3" $(((720 + 1695 / 2) / 15)) $(((840 + 975 / 2) / 15))
wait_for "the click in Form3 left its label as it was" label_changed "$form3" 3000 1080 "$design_label"

close_window "$form1"
window_gone Form1
still_running
close_window "$form2"
window_gone Form2
still_running
close_window "$form3"
expect_exit_status 0
