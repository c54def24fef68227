#!/usr/bin/env bash
# Runs every fuzzer for the given number of seconds (default 60) from its seed corpus.
# New inputs it finds go to a scratch folder, not into the repository.
set -euo pipefail
seconds=${1:-60}
build=${FUZZ_BUILD:-build-fuzz}
top=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for fuzzer in number_text engine_keys session_text; do
    echo "== ${fuzzer}_fuzzer for ${seconds}s"
    mkdir -p "$scratch/$fuzzer"
    dictionary=()
    if [[ -f "$top/fuzz/$fuzzer.dict" ]]; then
        dictionary=(-dict="$top/fuzz/$fuzzer.dict")
    fi
    "$build/fuzz/${fuzzer}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        "${dictionary[@]}" -artifact_prefix="$scratch/" "$scratch/$fuzzer" "$top/fuzz/corpus/$fuzzer" ||
        { echo "fuzzer ${fuzzer} failed; the input that broke it:" >&2;
          ls "$scratch"/crash-* "$scratch"/leak-* "$scratch"/timeout-* 2>/dev/null >&2;
          cp "$scratch"/crash-* "$scratch"/leak-* "$scratch"/timeout-* . 2>/dev/null || true;
          exit 1; }
done
