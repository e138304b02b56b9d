# Sourced by the end-to-end tests: a private Xvfb display, the program under test on it, and real
# X input through xdotool. Places are in pixels inside a window, as twips / 15.
# A check waits for what it expects, up to a deadline, and then fails saying what it saw; a tool
# that fails (a screenshot, an xdotool call) fails the test at once, so no check can pass on an
# empty answer.
set -euo pipefail
shopt -s inherit_errexit

deadline=10 # seconds that one wait may take
session_dir=$(mktemp -d)
program_pid=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ends the program and Xvfb. Their ids are kept in files, so that the watchdog finds them too.
end_session() {
    local name
    for name in program xvfb; do
        if [ -s "$session_dir/$name.pid" ]; then
            kill "$(cat "$session_dir/$name.pid")" 2>/dev/null || true
        fi
    done
    rm -rf "$session_dir"
}

# A test runner kills a script that outlives its time limit outright, so that no trap of the
# script runs: this watchdog, a child of the script, ends the session once it is orphaned.
script_pid=$$
(
    set +e
    while read -r -a stat <"/proc/$BASHPID/stat" && [ "${stat[3]}" = "$script_pid" ]; do
        sleep 0.2
    done
    end_session
) </dev/null >/dev/null 2>&1 &
watchdog_pid=$!
trap 'kill "$watchdog_pid" 2>/dev/null || true; end_session' EXIT

# Runs a check until it holds, for up to $deadline seconds. A check may leave what it saw in $seen.
wait_for() { # failure-message check...
    local message=$1 end=$((SECONDS + deadline))
    shift
    seen=""
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "$message (after $deadline s${seen:+; seen: $seen})"
        sleep 0.05
    done
}

# Runs a check once: for what must still hold after the program has shown that it has caught up.
check() { # failure-message check...
    local message=$1
    shift
    seen=""
    "$@" || fail "$message${seen:+ (seen: $seen)}"
}

start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$session_dir/display" >/dev/null 2>"$session_dir/xvfb.log" &
    echo $! >"$session_dir/xvfb.pid"
    local end=$((SECONDS + deadline))
    until [ -s "$session_dir/display" ]; do
        [ "$SECONDS" -lt "$end" ] || fail "Xvfb did not start: $(cat "$session_dir/xvfb.log")"
        sleep 0.05
    done
    export DISPLAY=":$(cat "$session_dir/display")"
    export QT_QPA_PLATFORM=xcb
}

# Starts the program in the background, from the current folder.
start_program() {
    "$@" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
    echo "$program_pid" >"$session_dir/program.pid"
}

still_running() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended too early: $(cat "$session_dir/program.log")"
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Waits for the program to end and checks its exit status.
expect_exit_status() { # status
    wait_for "the program did not end" program_ended
    local status=0
    wait "$program_pid" || status=$?
    rm -f "$session_dir/program.pid"
    program_pid=""
    [ "$status" -eq "$1" ] || fail "the program ended with status $status, not $1: $(cat "$session_dir/program.log")"
}

# xdotool, with a time limit for its --sync waits; any failure fails the test.
x_input() { # xdotool arguments
    timeout "$deadline" xdotool "$@" 2>"$session_dir/xdotool.log" ||
        fail "xdotool $* failed: $(cat "$session_dir/xdotool.log")"
}

# Keeps in $shown the ids of the shown windows titled exactly $1. None found is an answer;
# a search that could not run is a failure.
find_shown() { # title
    local status=0
    shown=$(xdotool search --onlyvisible --name "^$1\$" 2>"$session_dir/search.log") || status=$?
    if [ "$status" -ne 0 ] && { [ "$status" -ne 1 ] || [ -s "$session_dir/search.log" ]; }; then
        fail "could not search for the window \"$1\": $(cat "$session_dir/search.log")"
    fi
}

window_shown() { find_shown "$1"; [ -n "$shown" ]; }
window_absent() { find_shown "$1"; [ -z "$shown" ]; }
window_shown_while_running() { still_running; window_shown "$1"; }

# Waits for the shown window titled exactly $2 and keeps its id in the variable named $1.
find_window() { # variable title
    wait_for "no window \"$2\" appeared" window_shown_while_running "$2"
    printf -v "$1" '%s' "${shown%%$'\n'*}"
}

window_gone() { # title
    wait_for "window \"$1\" stayed open" window_absent "$1"
}

# Asks a window to close as its title bar's close button does; Xvfb runs no window manager.
close_window() { # window
    timeout "$deadline" "$CLOSE_WINDOW" "$1" 2>"$session_dir/close.log" ||
        fail "could not close window $1: $(cat "$session_dir/close.log")"
}

click_at() { # window x y [button]
    x_input mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

double_click_at() { # window x y
    x_input mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 80 1
}

# Moves the pointer in steps, so that the program sees it travel, with the buttons as they are.
move_between() { # window x1 y1 x2 y2
    local step
    for step in 1 2 3 4; do
        x_input mousemove --window "$1" $(($2 + ($4 - $2) * step / 4)) $(($3 + ($5 - $3) * step / 4))
    done
}

drag_between() { # window x1 y1 x2 y2
    x_input mousemove --window "$1" "$2" "$3" mousedown 1
    move_between "$@"
    x_input mouseup 1
}

type_text() { # text
    # "--": a text such as "-3" is text to type, not an option of xdotool's.
    x_input type --delay 30 -- "$1"
}

press_key() { # key name
    x_input key "$1"
}

# Takes a screenshot of a rectangle inside a window, as raw RGB, into $session_dir/grab.
grab() { # window x y width height
    local geometry WINDOW X Y WIDTH HEIGHT SCREEN size
    geometry=$(xdotool getwindowgeometry --shell "$1" 2>&1) || fail "no geometry for window $1: $geometry"
    eval "$geometry"
    timeout "$deadline" import -window root -crop "$4x$5+$((X + $2))+$((Y + $3))" -depth 8 \
        "rgb:$session_dir/grab" 2>"$session_dir/import.log" ||
        fail "no screenshot of window $1: $(cat "$session_dir/import.log")"
    size=$(stat -c %s "$session_dir/grab")
    [ "$size" -eq $(($4 * $5 * 3)) ] || fail "the screenshot of $4 x $5 pixels in window $1 holds $size bytes"
}

# Keeps in $pixel the colour of a pixel inside a window, as #RRGGBB.
pixel_at() { # window x y
    grab "$1" "$2" "$3" 1 1
    pixel=$(od -An -tx1 "$session_dir/grab" | tr -d ' \n' | tr a-f A-F)
    pixel="#$pixel"
}

pixel_is() { # window x y colour
    pixel_at "$1" "$2" "$3"
    seen=$pixel
    [ "$pixel" = "$4" ]
}

pixel_is_not() { # window x y colour
    pixel_at "$1" "$2" "$3"
    seen=$pixel
    [ "$pixel" != "$4" ]
}

# Keeps in $print a fingerprint of a rectangle inside a window: equal when it looks the same.
region_print() { # window x y width height
    grab "$@"
    print=$(md5sum <"$session_dir/grab")
    print=${print%% *}
}

region_is() { # window x y width height print
    region_print "$1" "$2" "$3" "$4" "$5"
    [ "$print" = "$6" ]
}

region_differs() { # window x y width height print
    region_print "$1" "$2" "$3" "$4" "$5"
    [ "$print" != "$6" ]
}

# Xvfb's screen is black where no window is, and every window here has a light background: a
# window that opens on bare screen has been drawn once its corner is no longer black.
wait_drawn() { # window
    wait_for "window $1 was not drawn" pixel_is_not "$1" 1 1 "#000000"
}
