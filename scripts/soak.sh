#!/usr/bin/env bash
# Soaks the calculator: runs the real window under openbox on a private X server and drives it
# with xdotool for MINUTES minutes with a random mix of what a user does (typing numbers and
# operators, clicking keys, the shift keys and the functions, the constants menu, the Options
# dialog opened and cancelled, the About box and the help, copy and paste, pastes from another
# program, moving the window), while it samples the calculator's resident memory every few
# seconds. It ends by saying whether the calculator is still alive and whether its memory
# stayed flat after the warm-up (the first quarter of the run), and closes it by SIGTERM.
#
#   scripts/soak.sh MINUTES [BUILD_DIR]
#
# SOAK_SEED=N plays the same mix again; SOAK_SAMPLES=FILE keeps the memory samples there
# ("seconds kB" a line). Exit status 0 when the calculator lived and its
# memory stayed flat, 1 when not, 2 for a wrong call. Needs xvfb, openbox, xdotool and xclip
# (scripts/install-deps.sh installs them). A script to run by hand, not a test.
set -euo pipefail
minutes=${1:-}
build=${2:-build}
if [[ ! "$minutes" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/soak.sh MINUTES [BUILD_DIR]" >&2
    exit 2
fi
seed=${SOAK_SEED:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$seed
sample_every=5
# Growth after the warm-up below both of these is noise, not a leak.
flat_kb=1024
flat_percent=2

scratch=$(mktemp -d)
pids=()
cleanup() {
    kill "${pids[@]}" 2> /dev/null || true
    wait "${pids[@]}" 2> /dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

exec 3> "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$scratch/display")"
XDG_CONFIG_HOME="$scratch/wm" openbox > /dev/null 2>&1 &
pids+=($!)
sleep 0.7

export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb \
    XDG_STATE_HOME="$scratch/state" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$build/app/zentavo" > "$scratch/log" 2>&1 &
calc=$!
pids+=("$calc")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zentavo$' | head -n 1)
echo "soak: $minutes minutes, seed $seed, calculator $build/app/zentavo (process $calc)"

# Resident memory in kB, every few seconds, as "seconds kB".
(
    start=$SECONDS
    while [[ -r /proc/$calc/status ]]; do
        rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$calc/status" 2> /dev/null || true)
        [[ -n "$rss" ]] && echo "$((SECONDS - start)) $rss" >> "$scratch/memory"
        sleep "$sample_every"
    done
) &
pids+=($!)

# Keys by their place in the client area, in pixels at 96 dots per inch (OFF left out).
digits=("83 355" "83 323" "131 323" "179 323" "83 291" "131 291" "179 291" "83 260" "131 260"
    "179 260")
others=("227 260" "227 291" "227 323" "227 355" "131 355" "179 355" "48 219" "108 219"
    "148 219" "188 219" "228 219")
functions=("28 201" "68 201" "108 201" "148 201" "188 201" "228 201" "28 177")
shifts=("28 270" "28 318")
options="76 177" about="127 177" help="169 177" constants="217 177"
display_line="120 100"

pick() { local -n list=$1; echo "${list[RANDOM % ${#list[@]}]}"; }
click() {
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove --window "$window" $1 click "${2:-1}"
}
number() {
    local n=$((RANDOM % 100000))
    case $((RANDOM % 4)) in
        0) echo "$n.$((RANDOM % 100))" ;;
        1) echo "$((n % 100))e$((RANDOM % 12))" ;;
        *) echo "$n" ;;
    esac
}

# Every window of the calculator's but the calculator itself (message boxes, dialogs, the
# help) is closed without a choice, and the calculator comes forward again: the Options
# dialog by Cancel and the About box by OK (both leave Escape alone, as the design does),
# the rest by Escape. A window that does not come forward holds nothing up for long.
others_pattern='^(Zentavo - .*|Options|About Zentavo|Zentavo Help)$'
close() {
    timeout 3 xdotool windowactivate --sync "$1" > /dev/null 2>&1 || true
    case $(xdotool getwindowname "$1" 2> /dev/null) in
        Options) xdotool mousemove --window "$1" 112 224 click 1 ;;        # Cancel
        "About Zentavo") xdotool mousemove --window "$1" 76 292 click 1 ;; # OK
        *) xdotool key Escape ;;
    esac
}
close_others() {
    local other
    for other in $(xdotool search --onlyvisible --name "$others_pattern" 2> /dev/null || true); do
        close "$other" > /dev/null 2>&1 || true
    done
    timeout 3 xdotool windowactivate --sync "$window" > /dev/null 2>&1 || true
}

declare -A done_count=()
act() {
    local kind
    case $((RANDOM % 20)) in
        0 | 1 | 2 | 3)
            kind=typing
            xdotool type --delay 15 "$(number)"
            xdotool key "$(pick operator_keys)"
            ;;
        4 | 5 | 6 | 7)
            kind=keys
            click "$(pick digits)"
            click "$(pick others)"
            ;;
        8 | 9)
            kind=functions
            click "$(pick functions)"
            ;;
        10 | 11)
            kind=shifted-functions
            click "$(pick shifts)"
            click "$(pick functions)"
            ;;
        12)
            kind=constants
            click "$constants"
            sleep 0.3
            xdotool key --repeat $((RANDOM % 24 + 1)) Down key Return
            ;;
        13)
            kind=options-cancelled
            click "$options"
            sleep 0.5
            close "$(xdotool search --onlyvisible --name '^Options$' | head -n 1)"
            ;;
        14)
            kind=about-and-help
            if ((RANDOM % 2)); then click "$about"; else click "$help"; fi
            sleep 0.5
            ;;
        15)
            kind=copy-paste
            xdotool key ctrl+c ctrl+v
            ;;
        16)
            kind=paste-from-another-program
            if ((RANDOM % 2)); then
                number | xclip -selection clipboard
                xdotool key ctrl+v
            else
                number | xclip -selection primary
                click "$display_line" 2
            fi
            ;;
        17)
            kind=move
            xdotool windowmove "$window" $((RANDOM % 700)) $((RANDOM % 300))
            ;;
        *)
            kind=editing
            xdotool key "$(pick editing_keys)"
            ;;
    esac
    done_count[$kind]=$((${done_count[$kind]:-0} + 1))
}
operator_keys=(Return plus minus asterisk slash Return)
editing_keys=(BackSpace Return BackSpace KP_Decimal)

end=$((SECONDS + minutes * 60))
actions=0
while ((SECONDS < end)) && kill -0 "$calc" 2> /dev/null; do
    close_others
    act > /dev/null 2>&1 || true
    actions=$((actions + 1))
    sleep "0.$((RANDOM % 3 + 1))"
done
close_others

summary=""
for kind in "${!done_count[@]}"; do summary+=" $kind ${done_count[$kind]},"; done
echo "soak: $actions actions:${summary%,}"

alive=no
if kill -0 "$calc" 2> /dev/null && xdotool search --onlyvisible --name '^Zentavo$' > /dev/null 2>&1; then
    alive=yes
fi
echo "soak: calculator alive at the end: $alive"

warmup=$((minutes * 60 / 4))
((warmup < 30)) && warmup=30
flat=no
if read -r first_at first last_at last < <(awk -v w="$warmup" '$1 >= w { if (!n++) { fa = $1; f = $2 } la = $1; l = $2 }
        END { if (n) print fa, f, la, l }' "$scratch/memory"); then
    growth=$((last - first))
    echo "soak: resident memory, sampled every $sample_every s: $(wc -l < "$scratch/memory") samples, warm-up the first $warmup s"
    echo "soak: after the warm-up: first $first kB (at $first_at s), last $last kB (at $last_at s)," \
        "growth $growth kB ($(awk -v g="$growth" -v f="$first" 'BEGIN { printf "%+.1f", 100 * g / f }')%)"
    if ((growth <= flat_kb || growth * 100 <= first * flat_percent)); then
        flat=yes
    fi
else
    echo "soak: no memory sample after the warm-up"
fi
echo "soak: memory flat after the warm-up: $flat (growth at most $flat_kb kB or $flat_percent%)"
[[ -n "${SOAK_SAMPLES:-}" ]] && cp "$scratch/memory" "$SOAK_SAMPLES"

if [[ $alive == yes ]]; then
    kill -TERM "$calc"
    status=0
    wait "$calc" || status=$?
    echo "soak: SIGTERM closed it with status $status"
fi
[[ $alive == yes && $flat == yes ]]
