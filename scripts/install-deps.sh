#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zentavo need,
# and only those that are missing. Runs apt as root, or through sudo.
set -euo pipefail

packages=(
    cmake make g++ pkgconf
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-wayland
    libwayland-dev libxkbcommon-dev
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    fonts-dejavu-core fonts-liberation2
    desktop-file-utils appstream appstream-util groff-base
    clang libclang-rt-14-dev
    dpkg-dev libxcb1-dev xvfb openbox
    xdotool xclip imagemagick dbus-daemon python3-pyatspi at-spi2-core
    sway grim wtype wl-clipboard xwayland
    time
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
