# Helpers shared by the packaging tests (sourced, not run).

fail() {
    echo "FAIL: $*" >&2
    exit 1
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
