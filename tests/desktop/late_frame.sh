#!/bin/bash
# Runs tst_late_frame on a virtual X display of its own, without a window
# manager: the test plays one that answers late.
#
#     late_frame.sh TST_LATE_FRAME WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../packaging/common.sh
. "$here/../packaging/common.sh"
[ $# -eq 2 ] || fail "usage: $0 TST_LATE_FRAME WORK_DIR"
test_program=$1 work=$2
need Xvfb
rm -rf "$work"
mkdir -p "$work"
start_xvfb "$work"
# shellcheck disable=SC2064
trap "kill $xvfb_pid 2>/dev/null || true" EXIT
DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb "$test_program"
