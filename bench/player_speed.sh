#!/usr/bin/env bash
# Times the key player on a million tokens of a realistic key stream read from standard
# input: bench/player_speed.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-release}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/bench/make_realistic_tokens" 1000000 > "$scratch/stream"
TIMEFORMAT=%R
for run in 1 2 3; do
    { time XDG_CONFIG_HOME="$scratch/config" "$build/player/zentavo-keys" \
        < "$scratch/stream" > /dev/null 2>&1; } 2>> "$scratch/seconds"
done
sort -n "$scratch/seconds" | head -n 1 | awk \
    '{ printf "key player: 1000000 tokens from standard input in %.3f s (best of 3), %.0f keys/s\n", $1, 1000000 / $1 }'
