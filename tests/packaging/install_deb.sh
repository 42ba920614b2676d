#!/bin/bash
# Unpacks the package built by build_deb.sh into a scratch root, as dpkg
# would install it, and checks what a learner gets: the files in their
# places, valid as installed, and a program that starts.
#
#     install_deb.sh APP_ID DEB_DIR ROOT LICENSE
set -euo pipefail
. "$(dirname "$0")/common.sh"
[ $# -eq 4 ] || fail "usage: $0 APP_ID DEB_DIR ROOT LICENSE"
id=$1 root=$3 license=$4
need dpkg desktop-file-validate appstreamcli ldd
debs=("$2"/*.deb)
[ -f "${debs[0]}" ] || fail "no .deb in $2"

rm -rf "$root"
mkdir -p "$root"
dpkg --extract "${debs[0]}" "$root"
usr=$root/usr

for file in bin/zimbo "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    share/man/man1/zimbo.1.gz share/doc/zimbo/copyright share/doc/zimbo/changelog.gz; do
    [ -f "$usr/$file" ] || fail "/usr/$file is not installed"
done
[ -x "$usr/bin/zimbo" ] || fail "/usr/bin/zimbo is not executable"
cmp -s "$usr/share/doc/zimbo/copyright" "$license" || fail "the copyright file is not the LICENSE"
check_icons "$usr/share/icons/hicolor" "$id"

validate desktop-file-validate "$usr/share/applications/$id.desktop"
# validate-tree also checks that the metainfo's launchable desktop entry is there.
validate appstreamcli validate-tree --no-net "$root"

missing=$(ldd "$usr/bin/zimbo" | grep 'not found' || true)
[ -z "$missing" ] || fail "the installed program lacks libraries: $missing"

# The installed program starts on the headless platform and does not fail.
log=$root/../zimbo-offscreen.log
QT_QPA_PLATFORM=offscreen "$usr/bin/zimbo" >"$log" 2>&1 &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" || true
else
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$log"; fail "the installed program ended with status $status"; }
fi
echo "the installed program starts headless"
echo "the package installs the program, its desktop files, icons and copyright"
