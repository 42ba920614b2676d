#!/bin/bash
# Runs the program with the screen reader Orca, as a blind learner uses it:
# on a virtual X display with a window manager, in a D-Bus session of its own
# with the accessibility bus, Orca speaking through a speech server of the
# test's own (tests/support/speechd-session.sh, its sound to ALSA's null
# device). orca_speech.py presses the keys and reads back from the server's
# protocol log what Orca said.
# Home, data, configuration and runtime folders are private to the run;
# everything it starts is stopped by its process id.
# Where the session, the speech server or Orca cannot start here it fails,
# or, run by hand without ZIMBO_REQUIRE_ALL_TOOLS, is skipped (77).
#
#     orca_speech.sh ZIMBO WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../packaging/common.sh
. "$here/../packaging/common.sh"
# shellcheck source-path=SCRIPTDIR source=../support/speechd-session.sh
. "$here/../support/speechd-session.sh"
[ $# -eq 2 ] || fail "usage: $0 ZIMBO WORK_DIR"
zimbo=$1 work=$2
skipped=77
# Orca and python3-gi belong to the system's Python, whatever else is on PATH.
python=/usr/bin/python3

if [ -z "${ZIMBO_ORCA_SESSION:-}" ]; then
    need Xvfb openbox xdotool dbus-run-session dbus-send orca speech-dispatcher
    [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
        fail "speech-dispatcher's espeak-ng voice is missing (scripts/install-deps installs it)"
    rm -rf "$work"
    mkdir -p "$work"
    work=$(cd "$work" && pwd)

    start_xvfb "$work"
    export DISPLAY=$xvfb_display
    openbox >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    # shellcheck disable=SC2064
    trap "kill $openbox_pid $xvfb_pid 2>/dev/null || true" EXIT
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done

    status=0
    ZIMBO_ORCA_SESSION=1 dbus-run-session -- bash "$0" "$zimbo" "$work" 2>"$work/session.log" ||
        status=$?
    if [ ! -e "$work/session-started" ]; then
        cat "$work/session.log" >&2
        cannot_start "no D-Bus session bus could be started here"
    fi
    [ "$status" -eq 0 ] || cat "$work/session.log" >&2
    exit "$status"
fi

# Inside the session. The speech server gives the run its own home,
# configuration and runtime folders (start_speechd, below); the data and
# cache folders are the run's own too, so that Orca, the speech server and
# the program read no settings of the machine's user.
touch "$work/session-started"
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME"

orca_pid=""
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    if [ -n "$orca_pid" ]; then
        kill "$orca_pid" 2>/dev/null || true
        # Orca may hang on its way out; it gets five seconds.
        for _ in $(seq 50); do
            grep -qs '^State:[[:space:]]*[^Z]' "/proc/$orca_pid/status" || break
            sleep 0.1
        done
        kill -KILL "$orca_pid" 2>/dev/null || true
        wait "$orca_pid" 2>/dev/null || true
    fi
    stop_speechd
}
trap cleanup EXIT

a11y() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >>"$work/bus.log" 2>&1
}
# Asked for its address, the session bus starts the accessibility bus.
for _ in $(seq 50); do
    a11y org.a11y.Bus.GetAddress && break
    sleep 0.2
done
if ! a11y org.a11y.Bus.GetAddress; then
    cat "$work/bus.log"
    cannot_start "the accessibility bus could not be started here"
fi
# What a desktop sets when the learner turns the screen reader on.
for property in IsEnabled ScreenReaderEnabled; do
    a11y org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" \
        variant:boolean:true
done

start_speechd "$work/speech" null || cannot_start "$speechd_failure"

# Speech through speech-dispatcher; no braille display, no sounds; the
# learner's echo setting (see the README): each typed character is spoken.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<EOF
{
    "general": {
        "firstStart": false,
        "enableSpeech": true,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "enableBraille": false,
        "enableSound": false,
        "enableEchoByCharacter": true
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
EOF
# Orca declines to start where another Orca of the same user runs, which it
# asks pgrep (as where this test runs for two build trees at once, or beside
# the learner's own Orca). This one has a session, buses, speech server and
# settings of its own: it is told of no other.
mkdir -p "$work/bin"
cat >"$work/bin/pgrep" <<'EOF'
#!/bin/sh
case " $* " in *" -x orca "*) exit 1 ;; esac
exec /usr/bin/pgrep "$@"
EOF
chmod +x "$work/bin/pgrep"
PATH="$work/bin:$PATH" orca --debug-file "$work/orca-debug.log" >"$work/orca.log" 2>&1 &
orca_pid=$!

status=0
ZIMBO="$zimbo" SPEECH_LOG="$speechd_protocol" ORCA_PID="$orca_pid" \
    timeout 600 "$python" "$here/orca_speech.py" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne "$skipped" ]; then
    echo "--- Orca's output:"
    tail -n 20 "$work/orca.log"
fi
exit "$status"
