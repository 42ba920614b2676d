#!/bin/bash
# Runs the program on a Wayland desktop that also offers X (weston's headless
# backend with Xwayland), as Debian's GNOME session does, with Qt's Wayland
# plugin installed. Left to choose, the program must come up as an X11
# client of Xwayland, where it can centre its windows and keep them on top;
# asked for Wayland in QT_QPA_PLATFORM, it must run as a Wayland client.
# Everything it starts, weston and its Xwayland included, ends with it.
# Where weston cannot start here it fails, or, run by hand without
# ZIMBO_REQUIRE_ALL_TOOLS, is skipped (77).
#
#     wayland_session.sh ZIMBO WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../packaging/common.sh
. "$here/../packaging/common.sh"
[ $# -eq 2 ] || fail "usage: $0 ZIMBO WORK_DIR"
zimbo=$1 work=$2
need weston Xwayland xdotool
plugins=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit)")
[ -f "$plugins/libqwayland-generic.so" ] ||
    fail "Qt's Wayland plugin is missing (scripts/install-deps --test installs qt6-wayland)"
rm -rf "$work"
mkdir -p "$work"

# A runtime folder of its own, as a desktop session has.
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=""
stop() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$runtime"
}
trap stop EXIT

socket=wayland-zimbo
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --xwayland --socket=$socket \
    --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
pids=$weston_pid
display=""
for _ in $(seq 100); do
    # Until weston has written its log there is nothing to read, and under
    # load that takes a while: a missing log is no failure.
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null || true)
    [ -n "$display" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$display" ]; then
    cat "$work/weston.log" 2>/dev/null || true
    cannot_start "weston with Xwayland could not start here"
fi
echo "weston runs, with Xwayland on display $display"

# The program in the Wayland session: QT_QPA_PLATFORM as given (unset when
# empty), its output in WORK/NAME.log.
run() {
    local platform=$1 name=$2
    local -a env=(env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket
        XDG_SESSION_TYPE=wayland DISPLAY="$display")
    [ -n "$platform" ] && env+=(QT_QPA_PLATFORM="$platform")
    "${env[@]}" "$zimbo" >"$work/$name.log" 2>&1 &
    program=$!
    pids="$program $pids"
}

# Whether an X11 client titled like the pattern shows on Xwayland within the
# given seconds.
x_window() {
    for _ in $(seq $(($2 * 20))); do
        DISPLAY=$display xdotool search --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# Asked for Wayland, the program runs as a Wayland client: nothing of it on X.
run wayland wayland
if x_window "About Zimbo!" 3; then
    fail "with QT_QPA_PLATFORM=wayland the program still came up on X"
fi
kill -0 "$program" 2>/dev/null || { cat "$work/wayland.log"; fail "the program did not run on Wayland"; }
kill "$program"
wait "$program" 2>/dev/null || true
echo "asked for Wayland, the program runs as a Wayland client"

# Left to choose, it comes up on X: the splash, then the main menu.
run "" chosen
x_window "About Zimbo!" 10 || { cat "$work/chosen.log"; fail "the splash is no X11 client"; }
x_window "Z I M B O !  ---" 10 || { cat "$work/chosen.log"; fail "the main menu is no X11 client"; }
echo "left to choose, the program's windows are X11 clients of Xwayland"
