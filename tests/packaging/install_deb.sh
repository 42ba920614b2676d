#!/bin/bash
# Unpacks the package built by build_deb.sh into a scratch root, as dpkg
# would install it, and checks what a learner gets: the files in their
# places, valid as installed, and a program that starts.
#
#     install_deb.sh APP_ID DEB_DIR ROOT LICENSE
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh"
[ $# -eq 4 ] || fail "usage: $0 APP_ID DEB_DIR ROOT LICENSE"
id=$1 root=$3 license=$4
need dpkg desktop-file-validate appstreamcli ldd Xvfb xdotool

# Starts BINARY on an Xvfb display of its own and checks that it shows the
# splash window, then the main menu with the splash gone. Polls the X server
# every 50 ms, so that even a loaded machine cannot hide the 800 ms splash.
check_splash() {
    local binary=$1 work=$2 xvfb_pid zimbo_pid
    rm -rf "$work"
    mkdir -p "$work"
    start_xvfb "$work"
    # shellcheck disable=SC2064
    trap "kill $xvfb_pid 2>/dev/null || true" EXIT
    local display=$xvfb_display

    DISPLAY=$display QT_QPA_PLATFORM=xcb "$binary" >"$work/zimbo.log" 2>&1 &
    zimbo_pid=$!
    # shellcheck disable=SC2064
    trap "kill $zimbo_pid $xvfb_pid 2>/dev/null || true" EXIT

    # Whether a shown window of the program has a title matching the
    # (extended, case-blind) regular expression.
    shown() {
        DISPLAY=$display xdotool search --all --onlyvisible --pid "$zimbo_pid" --name "$1" \
            >/dev/null 2>&1
    }
    # Waits up to SECONDS for shown (or, with "not", for not shown).
    wait_for() {
        local seconds=$1 i
        shift
        for ((i = 0; i < seconds * 20; i++)); do
            "$@" && return 0
            kill -0 "$zimbo_pid" 2>/dev/null || { cat "$work/zimbo.log"; fail "the program ended"; }
            sleep 0.05
        done
        return 1
    }
    not() { ! "$@"; }

    local splash='^  About Zimbo!$' menu='^Z I M B O !  ---   9\. Lecke$'
    wait_for 30 shown "$splash" || fail "the program showed no splash \"  About Zimbo!\""
    echo "the splash is shown on $display"
    wait_for 30 shown "$menu" || fail "the splash led to no main menu"
    wait_for 5 not shown "$splash" || fail "the splash stayed with the main menu"
    echo "the main menu has taken the splash's place"
    kill "$zimbo_pid" "$xvfb_pid" 2>/dev/null || true
    wait "$zimbo_pid" "$xvfb_pid" 2>/dev/null || true
    trap - EXIT
}

debs=("$2"/*.deb)
[ -f "${debs[0]}" ] || fail "no .deb in $2"

work=$(dirname "$root")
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

# The installed program runs, with the libraries and Qt it finds, and says
# who it is.
version=$(QT_QPA_PLATFORM=offscreen "$usr/bin/zimbo" --version 2>"$work/zimbo-version.log") ||
    { cat "$work/zimbo-version.log"; fail "the installed program did not run"; }
[ "$version" = "zimbo $(dpkg-deb --field "${debs[0]}" Version)" ] ||
    fail "the installed program says it is \"$version\", the package is $(dpkg-deb --field "${debs[0]}" Version)"
echo "the installed program runs: $version"

# On a real X display (Xvfb) it shows its splash, the window titled
# "  About Zimbo!", and then the main menu in its place. The titles are read
# from the X server with xdotool, as a window manager would see them.
check_splash "$usr/bin/zimbo" "$work/xvfb"
echo "the package installs the program, its desktop files, icons and copyright"
