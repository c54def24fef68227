#!/usr/bin/env bash
# The key player on 10 MB of tokens read from standard input, with its messages going to a
# file: peak resident memory (target at most 64 MB) and keys per second (target at least
# 2 million), for realistic tokens printed as text and for a message on every key printed as
# JSON, which lists every message: bench/player_memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-release}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

measure() {  # label speed_target stream [OPTION...]
    local label=$1 target=$2 stream=$3
    shift 3
    local keys bytes
    keys=$(wc -w < "$stream")
    bytes=$(wc -c < "$stream")
    for run in 1 2 3; do
        XDG_CONFIG_HOME="$scratch/config" /usr/bin/time -f '%e %M' -o "$scratch/run$run" \
            "$build/player/zentavo-keys" "$@" < "$stream" > /dev/null 2> "$scratch/messages"
    done
    sort -n "$scratch"/run* | head -n 1 | awk -v label="$label" -v target="$target" \
        -v keys="$keys" -v bytes="$bytes" '{
        printf "key player, %s: %d keys (%.1f MB) from standard input in %.2f s (best of 3): %.1f million keys/s%s\n",
            label, keys, bytes / 1e6, $1, keys / $1 / 1e6, target
        printf "peak resident memory: %.1f MB (target at most 64)\n", $2 / 1024
    }'
}

# About 10 MB: the realistic stream averages a little over two bytes a token.
"$build/bench/make_realistic_tokens" 5000000 > "$scratch/tokens"
head -c 10000000 "$scratch/tokens" | sed '$d' > "$scratch/realistic"
measure "realistic tokens, text" " (target 2)" "$scratch/realistic"

# "+" on an empty stack shows "Too Few Arguments": the most messages 10 MB can hold, and
# 275 MB of JSON to write.
head -c 10000000 < <(yes +) > "$scratch/errors"
measure "a message on every key, --json" "" "$scratch/errors" --json
