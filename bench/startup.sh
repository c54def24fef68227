#!/usr/bin/env bash
# Startup time and resident memory of the calculator against a bare Qt window, each
# started afresh on a private X server with empty settings and no kept session: bench/startup.sh [BUILD] [RUNS]
# Besides the wall time until the first window is mapped it reports the CPU time the program
# spent until then, which a loaded machine changes far less, and the load average: above
# half the cores the wall times say more about the load than about the build.
set -euo pipefail
build=${1:-build-release}
runs=${2:-15}
settle_ms=1500
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

exec 3> "$scratch/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$scratch/display")"
export QT_QPA_PLATFORM=xcb

measure() {  # name run program -> a line "<ms> <kB>" added to $scratch/<name>
    local name=$1 run=$2 program=$3
    local home="$scratch/$name-$run"
    mkdir -p "$home/config" "$home/runtime"
    chmod 700 "$home/runtime"
    XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
        XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" \
        "$build/bench/startup_probe" "$settle_ms" "$program" >> "$scratch/$name"
}

median() {  # column file
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

cores=$(nproc)
load_before=$(cut -d' ' -f1 /proc/loadavg)

# Alternate the two so that a busy moment of the machine hits both alike.
for run in $(seq "$runs"); do
    measure floor "$run" "$build/bench/bare_qt_window"
    measure calculator "$run" "$build/app/zentavo"
done

load_after=$(cut -d' ' -f1 /proc/loadavg)
floor_ms=$(median 1 "$scratch/floor");      floor_kb=$(median 2 "$scratch/floor")
calc_ms=$(median 1 "$scratch/calculator"); calc_kb=$(median 2 "$scratch/calculator")
floor_cpu=$(median 3 "$scratch/floor");     calc_cpu=$(median 3 "$scratch/calculator")
awk -v fm="$floor_ms" -v fk="$floor_kb" -v cm="$calc_ms" -v ck="$calc_kb" -v n="$runs" \
    -v fc="$floor_cpu" -v cc="$calc_cpu" \
    -v before="$load_before" -v after="$load_after" -v cores="$cores" 'BEGIN {
    printf "medians of %d runs       window mapped   resident memory   CPU time to the map\n", n
    printf "bare Qt window           %8.1f ms     %8.1f MB       %8.1f ms\n", fm, fk / 1024, fc
    printf "Zentavo                  %8.1f ms     %8.1f MB       %8.1f ms\n", cm, ck / 1024, cc
    printf "ratio (target 1.10/1.10)  %8.2f        %8.2f          %8.2f\n", cm / fm, ck / fk, cc / fc
    printf "load average (1 minute): %.2f before, %.2f after, on %d cores\n", before, after, cores
    if (before > cores / 2 || after > cores / 2)
        printf "warning: the load is above half the cores; the wall times may show the load, the CPU times less so\n"
}'
