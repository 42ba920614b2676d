#!/bin/bash
# Runs the program on a virtual X display under a window manager that frames
# its windows (openbox), goes through it with the keyboard and the mouse as a
# learner would, and looks at every window from outside, as the X server and
# the window manager have it:
# - each centred window stands, frame and title bar included, in the middle
#   of the part of the 1280 x 1024 screen that a panel along its top edge
#   leaves to windows, within a pixel, and opens there without moving (from
#   its first appearance, as the X server reports every move of a window on
#   the screen); the background fills that part;
# - a click on the background window leaves the program's windows above it,
#   with On&Top switched off too, and hands the keyboard to the window the
#   learner works in;
# - Escape closes the About window; Alt+O then Escape in an exercise window
#   gives the keyboard back to the answer box;
# - the close control (Alt+F4) of an exercise window goes back to the main
#   menu, and that of the main menu ends the program;
# - under a window manager that cannot tell the frame beforehand, the
#   centred windows move once into the middle.
#
#     window_manager.sh ZIMBO WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../packaging/common.sh
. "$here/../packaging/common.sh"
[ $# -eq 2 ] || fail "usage: $0 ZIMBO WORK_DIR"
zimbo=$1 work=$2
need Xvfb openbox xdotool xprop xwininfo xev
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

# A panel along the top edge, as a desktop has one: a window that keeps the
# top 40 pixels of the screen from other windows (its strut), which the window
# manager takes out of the work area it tells programs.
xev -geometry 1280x40+0+0 -name "a panel" >/dev/null 2>&1 &
pids="$! $pids"
panel=""
for _ in $(seq 100); do
    panel=$(xdotool search --name "^a panel$" 2>/dev/null | head -n 1) && [ -n "$panel" ] && break
    sleep 0.05
done
[ -n "$panel" ] || fail "the panel did not appear"
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c \
    -set _NET_WM_STRUT_PARTIAL "0, 0, 40, 0, 0, 0, 0, 0, 0, 1279, 0, 0"
# "LEFT TOP WIDTH HEIGHT" of the part of the screen left to windows.
work_area() {
    xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',' | awk '{ print $1, $2, $3, $4 }'
}
# The window manager reads the strut when it has taken the panel in, which a
# loaded machine delays: up to 20 s.
for _ in $(seq 400); do
    [ "$(work_area)" = "0 40 1280 984" ] && break
    sleep 0.05
done
[ "$(work_area)" = "0 40 1280 984" ] || fail "the panel's strut left the work area $(work_area)"

# Starts the program on the X display, its output in WORK/NAME.log; sets
# zimbo_pid. Its voice finds no speech server here, and starts none.
# shellcheck source-path=SCRIPTDIR source=../support/speechd-session.sh
. "$here/../support/speechd-session.sh"
start_program() {
    (
        speech_off "$work/speech-$1"
        QT_QPA_PLATFORM=xcb exec "$zimbo" >"$work/$1.log" 2>&1
    ) &
    zimbo_pid=$!
    pids="$zimbo_pid $pids"
}
# Every window the window manager puts on the screen, and every move of it,
# as the X server reports them.
xev -root -event substructure >"$work/moves.log" 2>&1 &
xev_pid=$!
pids="$xev_pid $pids"
# xev listens once it reports a change under the root window: a window of
# the test's own, mapped and closed again.
xmessage -timeout 1 "ready" >/dev/null 2>&1 &
ready_pid=$!
for _ in $(seq 200); do
    grep -q '^MapNotify event' "$work/moves.log" && break
    sleep 0.05
done
grep -q '^MapNotify event' "$work/moves.log" || fail "xev reported no window under the root window"
kill "$ready_pid" 2>/dev/null || true
wait "$ready_pid" 2>/dev/null || true
# What came before the program does not count.
ready_lines=$(wc -l <"$work/moves.log")
start_program zimbo

# Fails if a window on the screen moved while it was there: the windows of
# the program open in their place. (The windows on the root window are the
# window manager's frames, which carry the program's windows.)
check_no_moves() {
    awk -v skip="$ready_lines" '
        NR <= skip { next }
        /^(MapNotify|UnmapNotify|ConfigureNotify) event/ { kind = $1; next }
        kind != "" {
            match($0, /window 0x[0-9a-f]+/); id = substr($0, RSTART + 7, RLENGTH - 7)
            if (kind == "MapNotify") { shown[id] = 1; at[id] = place[id] }
            else if (kind == "UnmapNotify") shown[id] = 0
            else if (match($0, /\(-?[0-9]+,-?[0-9]+\)/)) {
                place[id] = substr($0, RSTART, RLENGTH)
                if (shown[id] && place[id] != at[id]) {
                    printf "window %s moved on the screen from %s to %s\n", id, at[id], place[id]
                    moved = 1
                }
            }
            kind = ""
        }
        END { exit moved }' "$work/moves.log" || fail "a window moved after it opened"
    echo "no window moved after it opened"
}

# The id of the visible window whose title matches the pattern.
window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    cat "$work"/zimbo*.log >&2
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
# stand in the middle of the part of the screen left to windows.
check_centred() {
    local name=$1 id=$2 first place
    first=$(outer "$id") || fail "the $name went before it could be measured"
    for _ in $(seq 5); do
        sleep 0.05
        place=$(outer "$id") || break
        [ "$place" = "$first" ] || fail "the $name moved after it opened: from $first to $place"
    done
    read -r left top width height <<<"$first"
    read -r area_left area_top area_width area_height <<<"$(work_area)"
    awk -v l="$left" -v t="$top" -v w="$width" -v h="$height" -v name="$name" \
        -v al="$area_left" -v at="$area_top" -v aw="$area_width" -v ah="$area_height" 'BEGIN {
        cl = al + (aw - w) / 2; ct = at + (ah - h) / 2
        printf "the %s stands at (%d, %d), %d x %d with its frame; centred is (%.1f, %.1f)\n",
            name, l, t, w, h, cl, ct
        if (l - cl > 1 || cl - l > 1 || t - ct > 1 || ct - t > 1) exit 1
    }' || fail "the $name is not centred"
}

# Whether the first window lies above the second in the window manager's
# stacking order of its clients (bottom to top).
above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ',')
    awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '{
        for (i = 1; i <= NF; i++) { if ($i == a) pa = i; if ($i == b) pb = i }
    } END { exit !(pa && pb && pa > pb) }' <<<"$order"
}

# A click on the background, far from the program's other windows, as a
# learner clicks beside a window. The window manager gives the background the
# keyboard (the active window goes to none, then to the background), and the
# program hands it on to the WINDOW the learner works in (named NAME): the
# click has had its effect once the active window has changed at least twice
# since the click and is that window. (A change read late shows the value of
# a later one: the background's turn may not show.) Fails if the program does
# not hand the keyboard on within ten seconds.
click_background() {
    local window=$1 name=$2 log="$work/active-${1}.log" spy ids before target
    xprop -spy -root _NET_ACTIVE_WINDOW >"$log" 2>&1 &
    spy=$!
    # The spy prints the active window first, once it listens.
    for _ in $(seq 100); do
        [ -s "$log" ] && break
        sleep 0.05
    done
    before=$(wc -l <"$log")
    xdotool mousemove --sync 20 1000 click 1
    target=$(printf '0x%x' "$window")
    for _ in $(seq 200); do
        ids=$(tail -n +"$((before + 1))" "$log" | sed -n 's/.*# //p')
        if [ "$(wc -l <<<"$ids")" -ge 2 ] && [ "$(tail -n 1 <<<"$ids")" = "$target" ]; then
            kill "$spy" 2>/dev/null || true
            wait "$spy" 2>/dev/null || true
            echo "the $name has the keyboard after a click on the background"
            return 0
        fi
        sleep 0.05
    done
    kill "$spy" 2>/dev/null || true
    wait "$spy" 2>/dev/null || true
    fail "the $name does not have the keyboard after a click on the background (active windows: $(tr '\n' ' ' <<<"$ids"))"
}

# The number of the program's windows on the screen, menus included.
shown_windows() {
    xdotool search --onlyvisible --pid "$zimbo_pid" 2>/dev/null | wc -l
}

# Presses the keys and waits until the program shows CHANGE more windows
# (1: a menu has opened, -1: one has closed), as every key before them has
# been handled by then.
press_and_wait() {
    local change=$1 before count
    shift
    before=$(shown_windows)
    xdotool key --clearmodifiers "$@"
    for _ in $(seq 200); do
        count=$(shown_windows)
        [ "$count" -eq $((before + change)) ] && return 0
        sleep 0.05
    done
    fail "after $* the program shows $count windows, not $((before + change))"
}

# Waits until no window titled as the pattern is on the screen.
gone() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

# Waits until the number of windows titled as the pattern is COUNT.
titled() {
    local pattern=$1 count=$2 shown
    for _ in $(seq 200); do
        shown=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | wc -l)
        [ "$shown" -eq "$count" ] && return 0
        sleep 0.05
    done
    return 1
}

splash=$(window "About Zimbo!")
check_centred splash "$splash"

menu=$(window "Z I M B O !  ---")
check_centred "main menu" "$menu"
background=$(window "^   Z I M B O  !$")
[ "$(outer "$background")" = "$(work_area)" ] ||
    fail "the background fills $(outer "$background"), not the work area $(work_area)"
echo "the background fills the work area $(work_area)"

# Help > About...: the About window stays above the background, and above
# the main menu it was opened from.
xdotool windowactivate --sync "$menu"
press_and_wait 1 alt+h
xdotool key a
about=$(window "About Zimbo!")
click_background "$menu" "main menu"
above "$about" "$background" || fail "a click on the background buried the About window"
above "$about" "$menu" || fail "a click on the background put the main menu over the About window"
above "$menu" "$background" || fail "a click on the background buried the main menu"
echo "a click on the background leaves the About window and the main menu above it"
xdotool windowactivate --sync "$about" key --clearmodifiers Escape
gone "About Zimbo!" || fail "Escape did not close the About window"
echo "Escape closes the About window"

xdotool windowactivate --sync "$menu" key --clearmodifiers alt+b
drill=$(window "Zimbo! 9\. lecke: 1b\.")
check_centred "drill window" "$drill"

# Start, then Alt+O and Escape: what the learner types next goes into the
# answer box, and Enter checks it: the wrong-answer box comes, titled as the
# drill window is, without the exercise.
xdotool windowactivate --sync "$drill" key --clearmodifiers alt+s
press_and_wait 1 alt+o
press_and_wait -1 Escape
xdotool type -- zz
xdotool key Return
titled "Zimbo! 9\. lecke" 2 || fail "after Alt+O and Escape the keys did not reach the answer box"
xdotool key Return
titled "Zimbo! 9\. lecke" 1 || fail "Enter did not close the wrong-answer box"
echo "after Alt+O and Escape the keys go to the answer box"

# On&Top switched off: the drill window still stays above the background.
xdotool windowactivate --sync "$drill"
press_and_wait 1 alt+o
press_and_wait -1 t
for _ in $(seq 200); do
    xprop -id "$drill" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || break
    sleep 0.05
done
xprop -id "$drill" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "On&Top stayed on"
click_background "$drill" "drill window"
above "$drill" "$background" || fail "with On&Top off, a click on the background buried the drill window"
echo "with On&Top off, a click on the background leaves the drill window above it"

# The close control of the drill window: back to the main menu.
xdotool windowactivate --sync "$drill" key --clearmodifiers alt+F4
menu=$(window "Z I M B O !  ---")
check_centred "main menu, back from the drill window" "$menu"
gone "Zimbo! 9\. lecke" || fail "the drill window is still open after its close control"
echo "the drill window's close control goes back to the main menu"

xdotool windowactivate --sync "$menu" key --clearmodifiers alt+4
rewrite=$(window "Zimbo! 9\. lecke: 4\.")
check_centred "rewrite window" "$rewrite"
xdotool windowactivate --sync "$rewrite" key --clearmodifiers alt+F4
menu=$(window "Z I M B O !  ---")
echo "the rewrite window's close control goes back to the main menu"

# The close control of the main menu ends the program.
xdotool windowactivate --sync "$menu" key --clearmodifiers alt+F4
for _ in $(seq 100); do
    kill -0 "$zimbo_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$zimbo_pid" 2>/dev/null; then
    fail "the program still runs after the main menu's close control"
fi
wait "$zimbo_pid" || fail "the program ended with status $?"
echo "the main menu's close control ends the program"
kill "$xev_pid"
wait "$xev_pid" 2>/dev/null || true
check_no_moves

# A window manager that frames windows but cannot tell the frame before a
# window is shown (openbox with _NET_REQUEST_FRAME_EXTENTS taken out of what
# it says it supports): the windows move once, into the middle of the screen.
supported=$(xprop -root _NET_SUPPORTED | sed -n 's/.*= //p' | tr -d ' ' | tr ',' '\n' |
    grep -vx _NET_REQUEST_FRAME_EXTENTS | paste -sd, -)
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED "$supported"
xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS &&
    fail "_NET_REQUEST_FRAME_EXTENTS could not be taken out of _NET_SUPPORTED"
start_program zimbo-unframed

# Measured once the window has made its move: it is measured from when it
# stands in the middle (or after ten seconds, when it fails).
check_centred_later() {
    local name=$1 id=$2 place
    read -r area_left area_top area_width area_height <<<"$(work_area)"
    for _ in $(seq 200); do
        place=$(outer "$id") || break
        read -r left top width height <<<"$place"
        awk -v l="$left" -v t="$top" -v w="$width" -v h="$height" \
            -v al="$area_left" -v at="$area_top" -v aw="$area_width" -v ah="$area_height" 'BEGIN {
            cl = al + (aw - w) / 2; ct = at + (ah - h) / 2
            exit !(l - cl <= 1 && cl - l <= 1 && t - ct <= 1 && ct - t <= 1)
        }' && break
        sleep 0.05
    done
    check_centred "$name" "$id"
}
check_centred_later "splash, framed only when shown" "$(window "About Zimbo!")"
check_centred_later "main menu, framed only when shown" "$(window "Z I M B O !  ---")"
