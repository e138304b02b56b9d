# Sourced by the end-to-end tests: a private Xvfb display, the program under test on it, and real
# X input through xdotool. Places are in pixels inside a window, as twips / 15.
set -euo pipefail

session_dir=$(mktemp -d)
program_pid=""

end_session() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$session_dir"
}
trap end_session EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session_dir/display" 2>"$session_dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$session_dir/display" ] && break
        sleep 0.1
    done
    [ -s "$session_dir/display" ] || fail "Xvfb did not start: $(cat "$session_dir/xvfb.log")"
    export DISPLAY=":$(cat "$session_dir/display")"
    export QT_QPA_PLATFORM=xcb
}

# Starts the program in the background, from the current folder.
start_program() {
    "$@" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
}

# Prints the id of the shown window titled exactly $1, waiting for it to appear.
window_named() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        fail "no window \"$1\" appeared"
    echo "$id"
}

window_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window \"$1\" stayed open"
}

settle() { sleep 0.3; }

# Asks a window to close as its title bar's close button does; Xvfb runs no window manager.
close_window() { # window
    "$CLOSE_WINDOW" "$1"
    settle
}

still_running() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended too early: $(cat "$session_dir/program.log")"
}

click_at() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1
    settle
}

double_click_at() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 80 1
    settle
}

drag_between() { # window x1 y1 x2 y2
    xdotool mousemove --window "$1" "$2" "$3" mousedown 1
    sleep 0.1
    local step
    for step in 1 2 3 4; do
        xdotool mousemove --window "$1" $(($2 + ($4 - $2) * step / 4)) $(($3 + ($5 - $3) * step / 4))
        sleep 0.05
    done
    xdotool mouseup 1
    settle
}

type_text() { # text
    xdotool type --delay 30 -- "$1"
    settle
}

press_key() { # key name
    xdotool key "$1"
    settle
}

# The colour of a pixel inside a window, on a screenshot, as #RRGGBB.
pixel_at() { # window x y
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=')"
    import -window root -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
        grep -o -E '#[0-9A-F]{6}' | head -n 1
}

# A fingerprint of a rectangle inside a window, on a screenshot: equal when it looks the same.
region_print() { # window x y width height
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=')"
    import -window root -crop "$4x$5+$((X + $2))+$((Y + $3))" -depth 8 rgb:- | md5sum | cut -c1-32
}

# Waits for the program to end and checks its exit status.
expect_exit_status() { # status
    local status=0
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq "$1" ] || fail "the program ended with status $status, not $1: $(cat "$session_dir/program.log")"
}
