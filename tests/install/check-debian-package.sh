#!/usr/bin/env bash
# Builds the Debian package from the build and checks what it holds and what it depends on.
# Usage: check-debian-package.sh BUILD_DIR DESKTOP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (dpkg-dev)"
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null || fail "cpack"
deb=$(echo "$out"/triadix_"$version"_*.deb)
[ -f "$deb" ] || fail "no triadix_${version}_<arch>.deb in $(ls "$out")"

listing=$(dpkg-deb --fsys-tarfile "$deb" | tar -t)
# The manual's pages for reading are checked apart: other pages come and go with the manual.
files=$(grep -v '/$' <<<"$listing" | grep -v '^./usr/share/doc/triadix/html/' | sort)
expected=$(printf '%s\n' \
  ./usr/bin/triadix \
  "./usr/share/applications/$id.desktop" \
  "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/mime/packages/$id.xml" \
  ./usr/share/triadix/help/triadix.qch \
  ./usr/share/triadix/translations/triadix_de.qm \
  ./usr/share/triadix/translations/triadix_es.qm \
  ./usr/share/triadix/translations/triadix_fr.qm | sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files"

grep -qx './usr/share/doc/triadix/html/index.html' <<<"$listing" ||
  fail "the package holds no manual pages for reading"

depends=$(dpkg-deb --field "$deb" Depends)
# The libraries the program links, found by dpkg-shlibdeps, and what it loads at run time.
# The help engine's library, and the SQLite driver it opens the manual with, a plug-in no tool finds.
for needed in libqt6widgets6 libqt6core6 libqt6help6 libqt6sql6-sqlite libfluidsynth3 qt6-qpa-plugins \
  'timgm6mb-soundfont | fluid-soundfont-gm'; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
echo "$deb: Depends: $depends"
