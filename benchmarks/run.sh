#!/usr/bin/env bash
# Runs every benchmark once and prints each measurement beside its baseline as a ratio of medians.
# Usage: run.sh BUILD_FOLDER
set -euo pipefail
build=$1
export QT_QPA_PLATFORM=offscreen

echo "Time, median of repeated runs:"
for program in mosaic lineup rootcalc relay; do
    "$build/benchmarks/startup_$program"
done
(cd "$build/mosaic" && "$build/benchmarks/mosaicdrop")

# Peak resident memory of a process once its window is up, median of five starts.
peak_kib() { # folder command...
    local folder=$1 runs=() pid
    shift
    for _ in 1 2 3 4 5; do
        (cd "$folder" && exec "$@") >/dev/null 2>&1 &
        pid=$!
        sleep 1.5
        runs+=("$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
    printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

echo "Peak memory, median of five starts:"
# Inner sizes in pixels and control counts of each start-up window, for its bare counterpart.
declare -A window=([mosaic]="697 440 15" [lineup]="602 376 20" [rootcalc]="312 206 3" [relay]="312 206 2")
for program in mosaic lineup rootcalc relay; do
    measured=$(peak_kib "$build/$program" "./$program")
    baseline=$(peak_kib "$build" "$build/benchmarks/barewindow" ${window[$program]})
    awk -v p="$program" -v m="$measured" -v b="$baseline" \
        'BEGIN { printf "%-34s %12d KiB baseline %12d KiB ratio %.2f\n", p " peak memory", m, b, m / b }'
done
