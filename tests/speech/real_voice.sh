#!/bin/bash
# Runs the test of the program's voice with the real engine (TST_REAL_VOICE)
# against a speech-dispatcher of its own: espeak-ng's voices, sound into a
# file through ALSA, a protocol log of everything the server is given.
# Where speech-dispatcher cannot start here it fails, or, run by hand without
# ZIMBO_REQUIRE_ALL_TOOLS, is skipped (77).
#
#     real_voice.sh TST_REAL_VOICE WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../packaging/common.sh
. "$here/../packaging/common.sh"
# shellcheck source-path=SCRIPTDIR source=../support/speechd-session.sh
. "$here/../support/speechd-session.sh"
[ $# -eq 2 ] || { echo "usage: $0 TST_REAL_VOICE WORK_DIR" >&2; exit 2; }
test_binary=$1 work=$2
rm -rf "$work"
mkdir -p "$work"

command -v speech-dispatcher >/dev/null ||
    { echo "FAIL: speech-dispatcher is not installed (scripts/install-deps installs it)" >&2; exit 1; }
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
    { echo "FAIL: no espeak-ng module: install speech-dispatcher-espeak-ng" >&2; exit 1; }

trap stop_speechd EXIT
start_speechd "$work" file || cannot_start "$speechd_failure"
echo "speech-dispatcher $speechd_pid runs on $SPEECHD_ADDRESS"

status=0
ZIMBO_SPEECHD_PID=$speechd_pid ZIMBO_SPEECHD_PROTOCOL=$speechd_protocol \
    ZIMBO_SPEECHD_SOUND=$speechd_sound "$test_binary" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the server's log:"
    grep -v 'LINE here' "$work/log/speech-dispatcher.log" 2>/dev/null | tail -n 20 || true
fi
exit "$status"
