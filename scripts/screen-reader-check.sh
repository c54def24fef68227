#!/usr/bin/env bash
# What a screen reader hears from the calculator: runs scripts/screen_reader_check.py on a
# private X server and D-Bus session (with the AT-SPI bus it starts), against the calculator
# of the given build folder (default build).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
exec "$top/scripts/on-private-x-server.sh" /usr/bin/python3 "$top/scripts/screen_reader_check.py" \
    "$build/app/zentavo"
