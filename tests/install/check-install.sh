#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop needs from it: the program, its
# desktop entry, icon, metainfo and MIME definitions, each checked by the desktop's own tools.
# Usage: check-install.sh BUILD_DIR DESKTOP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(printf '%s\n' \
  ./bin/triadix \
  "./share/applications/$id.desktop" \
  "./share/icons/hicolor/scalable/apps/$id.svg" \
  "./share/metainfo/$id.metainfo.xml" \
  "./share/mime/packages/$id.xml" | sort)
installed=$(cd "$prefix" && find . -type f | sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$installed") || true)"
[ -x "$prefix/bin/triadix" ] || fail "bin/triadix is not executable"

# The installed program starts from its new place.
out=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/triadix" --version) || fail "the installed program did not run"
[ "$out" = "Triadix $version" ] || fail "the installed program says '$out'"

# The desktop entry: valid without a single remark, in the menu's Education and Music, opening both kinds.
entry="$prefix/share/applications/$id.desktop"
remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
grep -qx 'Categories=Education;Music;' "$entry" || fail "the entry's categories"
grep -qx 'MimeType=application/x-triadix-report;application/x-triadix-exercise;' "$entry" ||
  fail "the entry's MIME types"
grep -qx 'Exec=triadix %f' "$entry" || fail "the entry's command"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon"

# The MIME definitions, compiled as the desktop compiles them: each kind known by its extension.
mime="$prefix/share/mime"
remarks=$(XDG_DATA_DIRS="$prefix/share" update-mime-database "$mime" 2>&1) || fail "update-mime-database: $remarks"
[ -z "$remarks" ] || fail "update-mime-database: $remarks"
grep -qx '50:application/x-triadix-report:\*.tdp' "$mime/globs2" || fail "no glob *.tdp for the reports"
grep -qx '50:application/x-triadix-exercise:\*.tdc' "$mime/globs2" || fail "no glob *.tdc for the exercises"
[ -f "$mime/application/x-triadix-report.xml" ] && [ -f "$mime/application/x-triadix-exercise.xml" ] ||
  fail "the two MIME types were not compiled"

xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is not well-formed"
grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is not an SVG picture"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name release $version"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  echo "appstreamcli is not installed: the metainfo was not validated"
fi
echo "installed and checked: $installed" | tr '\n' ' '
echo
