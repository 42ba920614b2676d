#!/bin/bash
# lintian on the package built by build_deb.sh: no errors. Warnings and the
# informational and pedantic tags are shown for the reader of the log.
#
#     lintian_deb.sh DEB_DIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
[ $# -eq 1 ] || fail "usage: $0 DEB_DIR"
need lintian
debs=("$1"/*.deb)
[ -f "${debs[0]}" ] || fail "no .deb in $1"
echo "\$ lintian --pedantic --display-info ${debs[0]##*/}"
lintian --allow-root --pedantic --display-info --fail-on error "${debs[0]}" ||
    fail "lintian found errors"
echo "lintian: no errors"
