#!/bin/bash
# Runs the program as on a desktop with a screen reader: on a virtual X
# display, in a D-Bus session of its own with the accessibility bus of
# at-spi2-core, and reads its windows through that bus (atspi_read.py).
# Everything it starts ends with the session.
# Where the buses cannot be started here it fails, or, run by hand without
# ZIMBO_REQUIRE_ALL_TOOLS, is skipped (77).
#
#     atspi_read.sh ZIMBO WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../packaging/common.sh
. "$here/../packaging/common.sh"
[ $# -eq 2 ] || fail "usage: $0 ZIMBO WORK_DIR"
zimbo=$1 work=$2
launcher=/usr/libexec/at-spi-bus-launcher
# python3-gi belongs to the system's Python, whatever else is first on PATH.
python=/usr/bin/python3

if [ -z "${ZIMBO_ATSPI_SESSION:-}" ]; then
    need Xvfb dbus-run-session dbus-send
    [ -x "$launcher" ] || fail "$launcher is missing (scripts/install-deps installs at-spi2-core)"
    "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' ||
        fail "$python cannot use Atspi (scripts/install-deps installs python3-gi and gir1.2-atspi-2.0)"
    rm -rf "$work"
    mkdir -p "$work"
    # A progress file of its own, new at each run: nothing due.
    export XDG_DATA_HOME=$work/data

    start_xvfb "$work"
    # shellcheck disable=SC2064
    trap "kill $xvfb_pid 2>/dev/null || true" EXIT
    export DISPLAY=$xvfb_display

    status=0
    ZIMBO_ATSPI_SESSION=1 dbus-run-session -- bash "$0" "$@" 2>"$work/session.log" || status=$?
    cat "$work/session.log" >&2
    [ -e "$work/session-started" ] || cannot_start "no D-Bus session bus could be started here"
    exit "$status"
fi

# Inside the session. Asked for its address, the session bus starts the
# accessibility bus (at-spi-bus-launcher), as it does on a desktop.
touch "$work/session-started"
zimbo_pid=""
# shellcheck disable=SC2064
trap 'kill $zimbo_pid 2>/dev/null || true' EXIT
bus_address() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >"$work/bus.log" 2>&1
}
for _ in $(seq 50); do
    bus_address && break
    sleep 0.2
done
bus_address || { cat "$work/bus.log"; cannot_start "the accessibility bus could not be started here"; }
echo "the accessibility bus is up on display $DISPLAY"

# The program's voice finds no speech server here, and starts none.
# shellcheck source-path=SCRIPTDIR source=../support/speechd-session.sh
. "$here/../support/speechd-session.sh"
(
    speech_off "$work/speech"
    QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        exec "$zimbo" >"$work/zimbo.log" 2>&1
) &
zimbo_pid=$!
status=0
timeout 120 "$python" "$here/atspi_read.py" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the program's output:"
    cat "$work/zimbo.log"
fi
exit "$status"
