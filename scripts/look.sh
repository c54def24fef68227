#!/usr/bin/env bash
# Shows the calculator as a user sees it: starts it on a private X server under the openbox
# window manager, opens what is asked for and takes a screenshot of the whole screen.
#
#   scripts/look.sh OUT.png [window|options|about|message|functions|tape] [BUILD_DIR]
#
# The desktop comes from the environment, as on a real one, for example:
#   QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark scripts/look.sh dark.png options
#   QT_QPA_PLATFORMTHEME=gtk3 GTK_FONT='Sans 13' scripts/look.sh large.png about
#   LANG=de_DE.UTF-8 STORED='clock=1' scripts/look.sh german.png
# STORED holds settings lines for the calculator's store (one "name=value" a line).
# Needs xvfb, openbox, xdotool and imagemagick; a GTK theme needs qt6-gtk-platformtheme.
set -euo pipefail
out=$1
view=${2:-window}
build=${3:-build}
scratch=$(mktemp -d)
pids=()
cleanup() {
    kill "${pids[@]}" 2> /dev/null || true
    # The calculator closes on SIGTERM as on its close box, saving its placement first.
    wait "${pids[@]}" 2> /dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

exec 3> "$scratch/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$scratch/display")"
openbox > /dev/null 2>&1 &
pids+=($!)
sleep 0.7

export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb \
    XDG_STATE_HOME="$scratch/state" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$XDG_CONFIG_HOME/Brovane" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nLeft=0.02\nTop=0.02\n%s\n' "${STORED:-}" > "$XDG_CONFIG_HOME/Brovane/Zentavo.conf"
if [[ -n "${GTK_FONT:-}" ]]; then
    mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
    printf '[Settings]\ngtk-font-name=%s\n' "$GTK_FONT" > "$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
fi
"$build/app/zentavo" > "$scratch/log" 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Zentavo$' | head -n 1)
sleep 1

# Clicks a key by its place in the client area, in pixels at 96 dots per inch.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1.5; }
case $view in
    window) ;;
    options) click 76 177 ;;   # the options key
    about) click 128 177 ;;    # the About key
    message) click 80 219 ;;   # ENTER on an empty stack: "DUP Error"
    functions)                 # the functions palette by Ctrl+F, with 5 in the entry line
        xdotool windowfocus --sync "$window" type 5
        xdotool key --window "$window" ctrl+f
        sleep 1.5 ;;
    tape)                      # the tape by Ctrl+T after a few steps, one taken back, and
        xdotool windowfocus --sync "$window" type 12    # the palette beside it
        xdotool key Return type 3
        xdotool key plus ctrl+f
        sleep 1
        xdotool windowactivate --sync "$window" key ctrl+t
        sleep 1
        xdotool type 4
        xdotool key asterisk ctrl+z
        sleep 1.5 ;;
    *) echo "look.sh: no view '$view'" >&2; exit 2 ;;
esac
import -window root "$out"
echo "look.sh: $out"
