#!/usr/bin/env bash
# Runs every benchmark once and prints each measurement beside its baseline as a ratio of medians.
# The whole-process ones run on a private Xvfb display, which ends with this script.
# Usage: run.sh BUILD_FOLDER
set -euo pipefail
build=$1

echo "In the process (offscreen), median of repeated runs, against the same window in plain Qt:"
for program in mosaic lineup rootcalc relay; do
    QT_QPA_PLATFORM=offscreen "$build/benchmarks/startup_$program"
done
(cd "$build/mosaic" && QT_QPA_PLATFORM=offscreen "$build/benchmarks/mosaicdrop")

x_dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$x_dir/display" 2>"$x_dir/log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$x_dir"' EXIT
for _ in $(seq 100); do
    [ -s "$x_dir/display" ] && break
    sleep 0.1
done
[ -s "$x_dir/display" ] || { echo "Xvfb did not start: $(cat "$x_dir/log")" >&2; exit 1; }
display=$(cat "$x_dir/display")
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

echo "Whole process on X, median of 15 starts, against a bare Qt program with as many widgets:"
# Inner sizes in pixels and widget counts of each start-up window, and the fonts it uses beside
# the default, for its bare counterpart.
declare -A window=([mosaic]="697 440 15" [lineup]="602 376 20" [rootcalc]="312 206 3" [relay]="312 206 2")
declare -A fonts=([mosaic]="Courier:26:bold,MS Sans Serif:11:bold,MS Sans Serif:13:bold"
                  [lineup]="MS Sans Serif:16:bold,MS Sans Serif:13:bold" [rootcalc]="" [relay]="")
for program in mosaic lineup rootcalc relay; do
    # shellcheck disable=SC2086 # the window's size and count are three arguments
    "$build/benchmarks/windowstart" "$program" 15 "$build/$program" "./$program" \
        -- "$build" "$build/benchmarks/barewindow" ${window[$program]} "${fonts[$program]}"
done
