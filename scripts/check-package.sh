#!/usr/bin/env bash
# Installs the Debian package with apt and checks that what a user and a desktop need
# landed where they look for it: scripts/check-package.sh PACKAGE.deb [--remove]
set -euo pipefail
deb=$(realpath "$1")
remove=${2:-}
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "$deb" > /dev/null
failed=0
check() {  # description command...
    local what=$1
    shift
    if "$@" > /dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}

check "zentavo-keys 2 ENTER 3 + shows 5 on level 1" \
    grep -qx '1: 5' <(/usr/bin/zentavo-keys 2 ENTER 3 +)
check "desktop entry" desktop-file-validate /usr/share/applications/com.brovane.Zentavo.desktop
check "icon in the hicolor theme" test -s /usr/share/icons/hicolor/scalable/apps/com.brovane.Zentavo.svg
check "metainfo" appstreamcli validate --no-net /usr/share/metainfo/com.brovane.Zentavo.metainfo.xml
check "help beside the data" test -s /usr/share/zentavo/rpnhelp.html
# The calculator starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/zentavo > /dev/null 2>&1 || status=$?
check "the calculator starts" test "$status" -eq 124

if [[ "$remove" == --remove ]]; then
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -q zentavo > /dev/null
fi
exit "$failed"
