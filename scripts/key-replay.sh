#!/usr/bin/env bash
# The safety net for changes that must keep the calculator's behaviour: plays a few
# thousand random key sequences through the key player and keeps, for each, everything it
# printed (JSON after every key, or the text display), its standard error and its exit
# status. Record once with the build you trust, check after every step of a change:
#
#   scripts/key-replay.sh record BUILD_DIR SCRATCH_DIR [SEQUENCES]
#   scripts/key-replay.sh check  BUILD_DIR SCRATCH_DIR
#
# record writes the sequences and their output to SCRATCH_DIR (keep it outside the
# repository); check plays the same sequences with BUILD_DIR's key player and compares
# byte for byte, printing the first sequence that differs. The sequences cover every token
# the player's --help names (RAND's generator is seeded, so that its numbers repeat), short
# and long runs (up to a few thousand keys), both angle modes at start (a stored "Decimal"
# of "True", "False", garbage or none) and typed character codes.
set -euo pipefail

usage() {
    echo "usage: $0 record|check BUILD_DIR SCRATCH_DIR [SEQUENCES]" >&2
    exit 2
}
[[ $# -ge 3 ]] || usage
mode=$1
build=$2
scratch=$3
count=${4:-3000}
player="$build/player/zentavo-keys"
[[ -x "$player" ]] || player="$build/tools/zentavo-keys"  # builds from before the move
[[ -x "$player" ]] || { echo "no key player in $build" >&2; exit 2; }
player=$(cd "$(dirname "$player")" && pwd)/$(basename "$player")

# One sequence a file: the first line says how to start it (json or text, and the stored
# "Decimal"), the rest are its tokens.
# The player's tokens, from the lines of its --help between "Tokens" and the options, each
# run such as F0-F5 written out; K<code> stands for the typed codes chosen below.
player_tokens() {
    "$player" --help | awk '
        /^Tokens/ { inside = 1; next }
        /^  -/ { inside = 0 }
        inside {
            for (i = 1; i <= NF; i++) {
                if ($i == "K<code>" || $i == "PASTE:<text>") continue
                if (match($i, /^[A-Z]*[0-9]+-[A-Z]*[0-9]+$/)) {
                    split($i, ends, "-")
                    prefix = ends[1]; sub(/[0-9]+$/, "", prefix)
                    first = substr(ends[1], length(prefix) + 1)
                    last = substr(ends[2], length(prefix) + 1)
                    for (k = first + 0; k <= last + 0; k++) print prefix k
                } else {
                    print $i
                }
            }
        }'
}

make_sequences() {
    mkdir -p "$scratch/sequences"
    player_tokens > "$scratch/tokens"
    local pastes=0
    "$player" --help | grep -q 'PASTE:<text>' && pastes=1
    awk -v count="$count" -v dir="$scratch/sequences" -v list="$scratch/tokens" -v pastes="$pastes" 'BEGIN {
        srand(20261216)
        n = 0
        while ((getline token < list) > 0) tokens[n++] = token
        split("K8 K13 K42 K43 K45 K46 K47 K48 K49 K50 K51 K52 K53 K54 K55 K56 K57 K32 K44 K69 K101 K0 K65535", typed, " ")
        # Pastes, taken and refused, where the player has them.
        if (pastes) split("PASTE:2.5 PASTE:-1e-3 PASTE:.5E+3 PASTE:1,5 PASTE:two PASTE:", pasted, " ")
        for (i in pasted) typed[length(typed) + 1] = pasted[i]
        for (i in typed) tokens[n++] = typed[i]
        # Keys a user presses most, to build numbers and deep stacks.
        split("0 1 2 3 4 5 6 7 8 9 ENTER ENTER ENTER . EEX", common, " ")
        ncommon = 0
        for (i in common) ncommon++
        split("True False garbage none", stored, " ")
        for (s = 1; s <= count; s++) {
            file = sprintf("%s/%05d", dir, s)
            if (s % 50 == 0) len = 1000 + int(rand() * 2000)
            else if (s % 7 == 0) len = 60 + int(rand() * 340)
            else len = 1 + int(rand() * 60)
            format = (s % 10 == 0) ? "text" : "json"
            printf "%s %s\n", format, stored[1 + int(rand() * 4)] > file
            for (k = 0; k < len; k++) {
                t = (rand() < 0.5) ? common[1 + int(rand() * ncommon)] : tokens[int(rand() * n)]
                printf "%s\n", t > file
            }
            close(file)
        }
    }'
}

play() {  # sequence file -> its output file
    local sequence=$1 output=$2 home format decimal
    home=$(mktemp -d)
    read -r format decimal < "$sequence"
    mkdir -p "$home/Brovane"
    if [[ "$decimal" != none ]]; then
        printf '[General]\nDecimal=%s\n' "$decimal" > "$home/Brovane/Zentavo.conf"
    fi
    local args=(--trace --seed "$(basename "$sequence")")
    [[ "$format" == json ]] && args+=(--json)
    local status=0
    tail -n +2 "$sequence" |
        XDG_CONFIG_HOME="$home" "$player" "${args[@]}" > "$output" 2> "$output.err" || status=$?
    echo "exit $status" >> "$output.err"
    rm -rf "$home"
}
export -f play
export player

case $mode in
    record)
        rm -rf "$scratch/sequences" "$scratch/recorded"
        make_sequences
        mkdir -p "$scratch/recorded"
        ls "$scratch/sequences" |
            xargs -P "$(nproc)" -I{} bash -c 'play "$1/sequences/{}" "$1/recorded/{}"' _ "$scratch"
        echo "recorded $(ls "$scratch/sequences" | wc -l) sequences," \
             "$(cat "$scratch"/sequences/* | wc -l) keys, in $scratch/recorded"
        ;;
    check)
        [[ -d "$scratch/recorded" ]] || { echo "nothing recorded in $scratch" >&2; exit 2; }
        rm -rf "$scratch/played"
        mkdir -p "$scratch/played"
        ls "$scratch/sequences" |
            xargs -P "$(nproc)" -I{} bash -c 'play "$1/sequences/{}" "$1/played/{}"' _ "$scratch"
        if diff -rq "$scratch/recorded" "$scratch/played" > "$scratch/differences"; then
            echo "all $(ls "$scratch/sequences" | wc -l) sequences play byte for byte as recorded"
        else
            echo "$(wc -l < "$scratch/differences") outputs differ; the first:" >&2
            first=$(head -n 1 "$scratch/differences" | awk '{ print $2 }')
            diff "$first" "${first/recorded/played}" | head -n 20 >&2
            exit 1
        fi
        ;;
    *)
        usage
        ;;
esac
