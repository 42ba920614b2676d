#!/bin/bash
# Runs the test of the voice on a learner's desktop (TST_LEARNER_VOICE): no
# speech server runs and the client library starts speech-dispatcher as it
# does on a desktop, with the system's configuration, in a home, runtime and
# configuration folder of the test's own. The desktop names de_DE.UTF-8, and
# the system has no locale but C.UTF-8 (LOCPATH), as on a machine where the
# learner's locale was never generated. The server it started is stopped
# again, by the process id in its pid file.
#
#     learner_voice.sh TST_LEARNER_VOICE WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../packaging/common.sh
. "$here/../packaging/common.sh"
[ $# -eq 2 ] || { echo "usage: $0 TST_LEARNER_VOICE WORK_DIR" >&2; exit 2; }
test_binary=$1 work=$2
rm -rf "$work"
mkdir -p "$work/home" "$work/config" "$work/run" "$work/locale"
chmod 700 "$work/run"

command -v speech-dispatcher >/dev/null ||
    { echo "FAIL: speech-dispatcher is not installed (scripts/install-deps installs it)" >&2; exit 1; }
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
    { echo "FAIL: no espeak-ng module: install speech-dispatcher-espeak-ng" >&2; exit 1; }
c_locale=$(find /usr/lib/locale -maxdepth 1 -iname 'C.utf8' | head -n 1)
[ -n "$c_locale" ] || fail "the system has no C.UTF-8 locale in /usr/lib/locale"
ln -s "$c_locale" "$work/locale/C.utf8"

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
export LOCPATH="$work/locale" LANG=de_DE.UTF-8 ZIMBO_LEARNER_SESSION=1
unset LC_ALL LC_MESSAGES LANGUAGE SPEECHD_ADDRESS

stop_server() {
    local pid_file="$work/run/speech-dispatcher/pid/speech-dispatcher.pid" pid
    [ -s "$pid_file" ] || return 0
    pid=$(head -n 1 "$pid_file")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 40); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
}
trap stop_server EXIT

status=0
"$test_binary" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the server's log:"
    tail -n 20 "$work/run/speech-dispatcher/log/speech-dispatcher.log" 2>/dev/null || true
fi
exit "$status"
