#!/bin/bash
# Builds the Debian package of the build tree with CPack into a scratch folder
# (as `make package` does into the build tree) and checks its control data:
# the computed library dependencies, the fonts and the platform plugins, and
# files owned by root with the usual permissions. With SPEECH ON (a build
# with the voice) also Qt's TextToSpeech library and the recommended
# speech-dispatcher, its Qt plugin and its Hungarian voice.
#
#     build_deb.sh BUILD_DIR OUT_DIR [SPEECH]
set -euo pipefail
. "$(dirname "$0")/common.sh"
[ $# -eq 2 ] || [ $# -eq 3 ] || fail "usage: $0 BUILD_DIR OUT_DIR [SPEECH]"
build=$1 out=$2 speech=${3:-OFF}
need cpack dpkg-deb dpkg-shlibdeps

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack failed"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb in $out"
deb=${debs[0]}
echo "built $(basename "$deb")"
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zimbo ] || fail "package name $(field Package)"
[ "$(field Section)" = education ] || fail "section $(field Section)"
field Maintainer | grep -q '@example\.org>$' || fail "maintainer $(field Maintainer)"
field Description | sed -n 2p | grep -q . || fail "no extended description"

# Each dependency on a line of its own, alternatives kept together.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
for dep in 'libc6 (>= ' 'libqt6core6 (>= ' 'libqt6widgets6 (>= ' 'qt6-qpa-plugins' \
    'fonts-liberation2 | fonts-liberation' 'fonts-dejavu-core' 'qt6-translations-l10n' \
    'libqt6sql6-sqlite' 'libqt6charts6'; do
    printf '%s\n' "$depends" | grep -qF -- "$dep" || fail "Depends lacks $dep: $(field Depends)"
done
if [ "$speech" = ON ]; then
    printf '%s\n' "$depends" | grep -qF -- 'libqt6texttospeech6 (>= ' ||
        fail "Depends lacks libqt6texttospeech6: $(field Depends)"
    recommends=$(field Recommends | tr ',' '\n' | sed 's/^ *//')
    for rec in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
        printf '%s\n' "$recommends" | grep -qx -- "$rec" ||
            fail "Recommends lacks $rec: $(field Recommends)"
    done
fi

listing=$(dpkg-deb --contents "$deb")
if printf '%s\n' "$listing" | awk '$2 != "root/root"' | grep -q .; then
    fail "files not owned by root: $(printf '%s\n' "$listing" | awk '$2 != "root/root"')"
fi
if printf '%s\n' "$listing" | awk '/^d/ && $1 != "drwxr-xr-x"' | grep -q .; then
    fail "folders without mode 755: $(printf '%s\n' "$listing" | awk '/^d/ && $1 != "drwxr-xr-x"')"
fi
echo "the package's control data and ownership are right"
