#!/usr/bin/env bash
# The key player on 10 MB of realistic tokens read from standard input, with its messages
# going to a file: peak resident memory (target at most 64 MB) and keys per second (target
# at least 2 million): bench/player_memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-release}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# About 10 MB: the realistic stream averages a little over two bytes a token.
"$build/bench/make_realistic_tokens" 5000000 > "$scratch/tokens"
head -c 10000000 "$scratch/tokens" | sed '$d' > "$scratch/stream"
keys=$(wc -w < "$scratch/stream")
bytes=$(wc -c < "$scratch/stream")
for run in 1 2 3; do
    XDG_CONFIG_HOME="$scratch/config" /usr/bin/time -f '%e %M' -o "$scratch/run$run" \
        "$build/player/zentavo-keys" < "$scratch/stream" > /dev/null 2> "$scratch/messages"
done
sort -n "$scratch"/run* | head -n 1 | awk -v keys="$keys" -v bytes="$bytes" '{
    printf "key player: %d keys (%.1f MB) from standard input in %.2f s (best of 3): %.1f million keys/s (target 2)\n",
        keys, bytes / 1e6, $1, keys / $1 / 1e6
    printf "peak resident memory: %.1f MB (target at most 64)\n", $2 / 1024
}'
