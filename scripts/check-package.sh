#!/usr/bin/env bash
# Installs the Debian package with apt and checks that what a user and a desktop need
# landed where they look for it: scripts/check-package.sh PACKAGE.deb [--remove]
set -euo pipefail
deb=$(realpath "$1")
remove=${2:-}
version=$(dpkg-deb -f "$deb" Version)
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
    XDG_STATE_HOME="$scratch/state" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "$deb" > /dev/null
failed=0
check() {  # description command...
    local what=$1
    shift
    if "$@" > /dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}
renders_cleanly() {  # compressed manual page: groff formats it without a warning
    local warnings
    warnings=$(zcat "$1" | groff -man -Tutf8 -ww -z 2>&1) && [[ -z "$warnings" ]]
}
png_of_size() {  # size file: a PNG image of size x size pixels (from its IHDR chunk)
    [[ $(head -c 8 "$2" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a &&
       $(od -An -j16 -N8 -tu4 --endian=big "$2" | tr -s ' ') == " $1 $1" ]]
}

check "zentavo-keys 2 ENTER 3 + shows 5 on level 1" \
    grep -qx '1: 5' <(/usr/bin/zentavo-keys 2 ENTER 3 +)
check "zentavo --version, with no display, says $version" \
    test "$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/zentavo --version)" = "zentavo $version"
check "zentavo-keys --version says $version" \
    test "$(/usr/bin/zentavo-keys --version)" = "zentavo-keys $version"
check "desktop entry" desktop-file-validate /usr/share/applications/com.brovane.Zentavo.desktop
check "desktop entry names the window class" \
    grep -q '^StartupWMClass=.' /usr/share/applications/com.brovane.Zentavo.desktop
check "icon in the hicolor theme" test -s /usr/share/icons/hicolor/scalable/apps/com.brovane.Zentavo.svg
for size in 16 24 32 48 64 128 256; do
    check "${size}-pixel icon in the hicolor theme" \
        png_of_size "$size" "/usr/share/icons/hicolor/${size}x${size}/apps/com.brovane.Zentavo.png"
done
check "metainfo" appstreamcli validate --no-net /usr/share/metainfo/com.brovane.Zentavo.metainfo.xml
check "metainfo, by appstream-util" \
    appstream-util validate-relax --nonet /usr/share/metainfo/com.brovane.Zentavo.metainfo.xml
check "help beside the data" test -s /usr/share/zentavo/rpnhelp.html
check "the captions' face, Liberation Sans, is installed" fc-list -q "Liberation Sans"
for page in zentavo zentavo-keys; do
    check "manual page $page(1)" renders_cleanly "/usr/share/man/man1/$page.1.gz"
done
copyright=/usr/share/doc/zentavo/copyright
check "copyright file in Debian's machine-readable format" grep -qx \
    'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "copyright file with the MIT (Expat) licence" grep -qx 'License: Expat' "$copyright"
check "Qt's Wayland platform, for a Wayland session without X11" \
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"
no_display() {  # with no display at all: one line, status 1, no abort
    local status=0 err
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/zentavo 2>&1) || status=$?
    [[ $status -eq 1 && $err == "zentavo: cannot open a window: "* && $err != *$'\n'* ]]
}
check "without a display the calculator says why and ends with status 1" no_display
# The calculator starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/zentavo > /dev/null 2>&1 || status=$?
check "the calculator starts" test "$status" -eq 124

if [[ "$remove" == --remove ]]; then
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -q zentavo > /dev/null
fi
exit "$failed"
