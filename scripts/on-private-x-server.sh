#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb on the first free display, which it names
# once it is ready) inside a D-Bus session of its own, and ends both afterwards. The server
# does not reset when its last client leaves, which would fail a client connecting meanwhile.
set -euo pipefail
exec 3< <(exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1024x768x24)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r -t 20 number <&3
DISPLAY=":$number" dbus-run-session -- "$@"
