#!/usr/bin/env bash
# Shows the calculator as a Wayland user sees it: starts a headless sway (with Xwayland) and
# takes screenshots with grim of the calculator natively on Wayland and on X11 through
# Xwayland, each at scale 1 and at scale 1.5:
#
#   scripts/look-wayland.sh OUT_PREFIX [BUILD_DIR]
#
# writes OUT_PREFIX-wayland-1.png, -wayland-1.5.png, -xwayland-1.png and -xwayland-1.5.png,
# each the calculator's window and a margin around it. Sway refuses to run as root: as root,
# sway and the calculator run as the user nobody, from a copy of the program in a scratch
# folder. Needs sway, grim and xwayland. With LOOK_PALETTE=1 it presses Ctrl+F first (wtype)
# and takes the whole screen, so that the functions palette shows beside the calculator; with
# LOOK_TAPE=1 it types a few steps, takes one back and opens the tape by Ctrl+T, and the
# window is taken again once it has grown.
set -euo pipefail
out=$(realpath -m "$1")
build=$(realpath "${2:-build}")
scratch=$(mktemp -d)
chmod 711 "$scratch"
sway_pid=
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
cleanup() {
    [[ -n "$sway_pid" ]] && kill "$sway_pid" 2> /dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

mkdir -p "$scratch/bin" "$scratch/runtime" "$scratch/config" "$scratch/home"
cp "$build/app/zentavo" "$build/app/rpnhelp.html" "$scratch/bin/"
chmod 755 "$scratch/bin" "$scratch/bin/zentavo" && chmod 644 "$scratch/bin/rpnhelp.html"
chmod 700 "$scratch/runtime"
[[ $(id -u) -eq 0 ]] && chown 65534:65534 "$scratch/runtime" "$scratch/config" "$scratch/home"
printf 'output HEADLESS-1 resolution 1280x800\n' > "$scratch/sway.conf"
chmod 644 "$scratch/sway.conf"

session() {  # command...: runs it as the session's user in the session's environment
    env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
        XDG_CONFIG_HOME="$scratch/config" LANG=C.UTF-8 ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY=$WAYLAND_DISPLAY} \
        ${SWAYSOCK:+SWAYSOCK=$SWAYSOCK} "${as_user[@]}" "$@"
}
WAYLAND_DISPLAY= SWAYSOCK= session env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway --config "$scratch/sway.conf" > "$scratch/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 100); do
    SWAYSOCK=$(ls "$scratch"/runtime/sway-ipc.*.sock 2> /dev/null || true)
    WAYLAND_DISPLAY=$(cd "$scratch/runtime" && ls wayland-? 2> /dev/null || true)
    [[ -n "$SWAYSOCK" && -n "$WAYLAND_DISPLAY" ]] && break
    sleep 0.1
done
[[ -n "$SWAYSOCK" ]] || { echo "sway did not start:" >&2; cat "$scratch/sway.log" >&2; exit 1; }
export SWAYSOCK WAYLAND_DISPLAY

# The rectangle of the calculator's window in the tree, with a margin: "x,y wxh".
window_rect() {
    session swaymsg -t get_tree | python3 -c '
import json, sys
def find(node):
    if node.get("app_id") == "com.brovane.Zentavo" or \
       (node.get("window_properties") or {}).get("class") == "Zentavo":
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
window = find(json.load(sys.stdin))
if window:
    r, d = window["rect"], window.get("deco_rect", {"height": 0})
    print("%d,%d %dx%d" % (r["x"] - 20, r["y"] - d["height"] - 20, r["width"] + 40,
                           r["height"] + d["height"] + 40))'
}

for platform in wayland xcb; do
    name=$([[ $platform == wayland ]] && echo wayland || echo xwayland)
    for scale in 1 1.5; do
        session swaymsg output HEADLESS-1 scale "$scale" > /dev/null
        # On sway's Xwayland the calculator finds DISPLAY in sway's own environment.
        session swaymsg exec "env QT_QPA_PLATFORM=$platform $scratch/bin/zentavo" > /dev/null
        rect=
        for _ in $(seq 100); do
            rect=$(window_rect)
            [[ -n "$rect" ]] && break
            sleep 0.1
        done
        [[ -n "$rect" ]] || { echo "no calculator window on $name" >&2; exit 1; }
        sleep 1
        if [[ -n "${LOOK_TAPE:-}" ]]; then
            session wtype -s 800 12 -k Return 3+4*5- -M ctrl z t -m ctrl
            sleep 3
            rect=$(window_rect)
        fi
        if [[ -n "${LOOK_PALETTE:-}" ]]; then
            session wtype -s 800 -M ctrl f -m ctrl
            sleep 3
            rect=$(session swaymsg -t get_outputs | python3 -c '
import json, sys
r = json.load(sys.stdin)[0]["rect"]
print("%d,%d %dx%d" % (r["x"], r["y"], r["width"], r["height"]))')
        fi
        session grim -g "$rect" - > "$out-$name-$scale.png"
        echo "$out-$name-$scale.png"
        session swaymsg '[app_id="com.brovane.Zentavo"] kill; [class="Zentavo"] kill' > /dev/null 2>&1 || true
        for _ in $(seq 50); do [[ -z "$(window_rect)" ]] && break; sleep 0.1; done
    done
done
