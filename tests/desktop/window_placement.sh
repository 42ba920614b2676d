#!/bin/bash
# Runs the program on a virtual X display under a window manager that frames
# its windows (openbox), goes through it with the keyboard as a learner would,
# and measures every window from outside, as the X server has it: each
# centred window stands, frame and title bar included, in the middle of the
# 1280 x 1024 screen within a pixel, and opens there without moving.
#
#     window_placement.sh ZIMBO WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../packaging/common.sh
. "$here/../packaging/common.sh"
[ $# -eq 2 ] || fail "usage: $0 ZIMBO WORK_DIR"
zimbo=$1 work=$2
need Xvfb openbox xdotool xprop xwininfo
rm -rf "$work"
mkdir -p "$work"

pids=""
stop() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
}
trap stop EXIT

start_xvfb "$work"
pids=$xvfb_pid
export DISPLAY=$xvfb_display
openbox >"$work/openbox.log" 2>&1 &
pids="$! $pids"
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "openbox did not start"

QT_QPA_PLATFORM=xcb "$zimbo" >"$work/zimbo.log" 2>&1 &
pids="$! $pids"

# The id of the visible window whose title matches the pattern.
window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    cat "$work/zimbo.log" >&2
    fail "no window titled '$1'"
}

# "LEFT TOP WIDTH HEIGHT" of the window with its frame: the client area as
# the X server places it, widened by the frame the window manager reports.
outer() {
    local info extents
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
    extents=$(sed -n 's/.*= //p' <<<"$extents" | tr -d ' ')
    [ -n "$extents" ] || extents=0,0,0,0
    awk -v e="$extents" '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END {
            split(e, f, ",")   # left, right, top, bottom
            print x - f[1], y - f[3], w + f[1] + f[2], h + f[3] + f[4]
        }' <<<"$info"
}

# Watches the window for a quarter of a second from its first appearance, or
# while it stays (the splash goes by itself): it must not move, and it must
# stand in the middle of the screen.
check_centred() {
    local name=$1 id=$2 first place
    first=$(outer "$id") || fail "the $name went before it could be measured"
    for _ in $(seq 5); do
        sleep 0.05
        place=$(outer "$id") || break
        [ "$place" = "$first" ] || fail "the $name moved after it opened: from $first to $place"
    done
    read -r left top width height <<<"$first"
    awk -v l="$left" -v t="$top" -v w="$width" -v h="$height" -v name="$name" 'BEGIN {
        cl = (1280 - w) / 2; ct = (1024 - h) / 2
        printf "the %s stands at (%d, %d), %d x %d with its frame; centred is (%.1f, %.1f)\n",
            name, l, t, w, h, cl, ct
        if (l - cl > 1 || cl - l > 1 || t - ct > 1 || ct - t > 1) exit 1
    }' || fail "the $name is not centred"
}

splash=$(window "About Zimbo!")
check_centred splash "$splash"

menu=$(window "Z I M B O !  ---")
check_centred "main menu" "$menu"

xdotool windowactivate --sync "$menu" key --clearmodifiers alt+b
drill=$(window "Zimbo! 9\. lecke: 1b\.")
check_centred "drill window" "$drill"

xdotool windowactivate --sync "$drill" key --clearmodifiers alt+e
menu=$(window "Z I M B O !  ---")
check_centred "main menu, back from the drill window" "$menu"

xdotool windowactivate --sync "$menu" key --clearmodifiers alt+4
rewrite=$(window "Zimbo! 9\. lecke: 4\.")
check_centred "rewrite window" "$rewrite"
