# shellcheck shell=bash
# Helpers shared by the packaging tests and the tests of the desktop and the
# voice that run scripts (sourced, not run).

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A piece of the desktop that the test needs could not start here: the
# buses, the speech server, Orca, weston. Under make test and CI, which set
# ZIMBO_REQUIRE_ALL_TOOLS=1, that fails the test and names the piece; run by
# hand without the test tools, the test is skipped (77) and says why.
cannot_start() {
    if [ -n "${ZIMBO_REQUIRE_ALL_TOOLS:-}" ]; then
        fail "$* (make test needs it; scripts/install-deps --test installs the test tools)"
    fi
    echo "SKIPPED: $*"
    exit 77
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
    done
}

# Width and height of a PNG, read from its IHDR chunk: "WIDTHxHEIGHT".
png_size() {
    local signature
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$1 is not a PNG"
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# The icon in a hicolor theme folder: the PNGs at their own sizes and the
# scalable drawing.
check_icons() {
    local theme=$1 id=$2 size png
    for size in 32 48 64 128 256; do
        png="$theme/${size}x${size}/apps/$id.png"
        [ -f "$png" ] || fail "$png is missing"
        [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png"), not ${size}x${size}"
    done
    [ -f "$theme/scalable/apps/$id.svg" ] || fail "$theme/scalable/apps/$id.svg is missing"
}

# Runs a validator, shows what it said and fails when it fails.
validate() {
    echo "\$ $*"
    "$@" || fail "$1 rejected the file"
}

# Starts Xvfb (1280 x 1024, 24 bits) on a display that it picks itself
# (-displayfd), so that parallel tests and a display already in use cannot
# collide with it. Sets xvfb_pid and xvfb_display; its log goes to WORK.
start_xvfb() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        fail "Xvfb gave no display number"
    fi
    # shellcheck disable=SC2034 # for the caller
    xvfb_display=:$(head -n1 "$work/display")
}
