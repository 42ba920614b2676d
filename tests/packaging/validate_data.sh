#!/bin/bash
# The desktop entry, the AppStream metainfo, the manual page and the icons as
# the build makes them: the validators accept them and they say what a menu,
# a software centre and an icon theme need.
#
#     validate_data.sh APP_ID DESKTOP_FILE METAINFO_FILE MAN_PAGE ICON_THEME_DIR SVG SCREENSHOTS_DIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
[ $# -eq 7 ] || fail "usage: $0 APP_ID DESKTOP METAINFO MAN_PAGE ICON_THEME SVG SCREENSHOTS"
id=$1 desktop=$2 metainfo=$3 manpage=$4 theme=$5 svg=$6 screenshots=$7
need desktop-file-validate appstreamcli man rsvg-convert

# desktop-file-validate exits 0 on warnings; they count here too (hints do not).
echo "\$ desktop-file-validate $desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejected it: $out"
[ -z "$out" ] || echo "$out"
! grep -qE '(error|warning):' <<<"$out" || fail "desktop-file-validate complained"
for line in "Type=Application" "Exec=zimbo" "Icon=$id" "Terminal=false" \
    "Categories=Education;Languages;"; do
    grep -qxF "$line" "$desktop" || fail "$desktop lacks $line"
done
for key in Name Comment Keywords; do
    grep -q "^$key=." "$desktop" || fail "$desktop has no $key"
done
# A menu and a software centre show them in the interface's languages too.
for lang in de hu; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "$desktop has no ${key}[$lang]"
    done
    grep -q "<summary xml:lang=\"$lang\">." "$metainfo" || fail "$metainfo has no summary in $lang"
done

validate appstreamcli validate --no-net --pedantic "$metainfo"
grep -qF "<id>$id</id>" "$metainfo" || fail "$metainfo is not for $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$metainfo does not launch $id.desktop"
grep -qF '<project_license>MIT</project_license>' "$metainfo" || fail "$metainfo: licence is not MIT"
grep -qF '<content_rating type="oars-1.1"' "$metainfo" || fail "$metainfo has no OARS content rating"
# Every screenshot it names is one that scripts/screenshots makes.
images=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || fail "$metainfo has no screenshots"
for url in $images; do
    [ -f "$screenshots/${url##*/}" ] || fail "$metainfo shows ${url##*/}, which is not in docs/screenshots"
done

# The manual page formats without a warning from groff.
echo "\$ man --warnings $manpage"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns about $manpage: $warnings"

check_icons "$theme" "$id"
# The scalable drawing renders, at a size of its own.
rsvg-convert --width 96 --height 96 "$svg" >/dev/null || fail "$svg does not render"
echo "desktop entry, metainfo, manual page and icons are valid"
