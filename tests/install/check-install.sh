#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop needs from it: the program, its
# desktop entry, icon, metainfo and MIME definitions, each checked by the desktop's own tools, and the manual,
# which Help opens from the installed program's place (HELP_CHECK, copied beside it, opens it as Help does).
# Usage: check-install.sh BUILD_DIR DESKTOP_ID VERSION HELP_CHECK
set -euo pipefail
build=$1 id=$2 version=$3 help_check=$4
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
  "./share/mime/packages/$id.xml" \
  ./share/triadix/help/triadix.qch \
  ./share/triadix/translations/triadix_de.qm \
  ./share/triadix/translations/triadix_es.qm \
  ./share/triadix/translations/triadix_fr.qm | sort)
# The manual's pages for reading without the program are those of the build, checked below.
html=./share/doc/triadix/html
installed=$(cd "$prefix" && find . -type f -not -path "$html/*" | sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$installed") || true)"
[ -x "$prefix/bin/triadix" ] || fail "bin/triadix is not executable"
pages=$(cd "$prefix/$html" && find . -type f | sort)
built=$(cd "$build/help/html" && find . -type f \( -name '*.html' -o -name '*.css' -o -name '*.png' -o -name '*.svg' \) | sort)
[ "$pages" = "$built" ] || fail "the installed pages differ from the built ones:
$(diff <(echo "$built") <(echo "$pages") || true)"
grep -q '<title>' "$prefix/$html/index.html" || fail "the installed index.html is no page"
for page in theory/index.html theory/major-V.html; do
  [ -s "$prefix/$html/$page" ] || fail "the theory page $page is not installed"
done

# Help, from the installed program's place, opens the installed manual (not the build's) in a collection of
# its own in the cache, and finds its words.
cp "$help_check" "$prefix/bin/help_check"
home=$(mktemp -d)
out=$(env -u XDG_CACHE_HOME HOME="$home" QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/help_check" harmony 2>&1) ||
  fail "the installed manual was not found or searched: $out"
rm -f "$prefix/bin/help_check"
grep -qx "manual: $prefix/share/triadix/help/triadix.qch" <<<"$out" || fail "Help opened another manual: $out"
grep -q "^pages with harmony: [1-9]" <<<"$out" || fail "the installed manual's search found nothing: $out"
[ -f "$home/.cache/Triadix/Triadix/help/triadix.qhc" ] || fail "no collection in the cache: $(find "$home")"
rm -rf "$home"

# The installed program starts from its new place.
out=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/triadix" --version) || fail "the installed program did not run"
[ "$out" = "Triadix $version" ] || fail "the installed program says '$out'"
# It speaks German, and reads the installed catalogues before its built-in copies: a French catalogue put in
# the German one's place makes it speak French.
out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen "$prefix/bin/triadix" --help)
grep -q 'Diese Hilfe ausgeben und beenden.' <<<"$out" || fail "the installed program's help is not German: $out"
cp "$prefix/share/triadix/translations/triadix_fr.qm" "$prefix/share/triadix/translations/triadix_de.qm"
out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen "$prefix/bin/triadix" --help)
grep -q 'Affiche cette aide et quitte.' <<<"$out" ||
  fail "the installed program does not read the installed catalogues first: $out"
# A catalogue there that cannot be read (a FIFO, a damaged file) is passed over for the built-in copy, at once.
for damage in fifo bytes; do
  rm "$prefix/share/triadix/translations/triadix_de.qm"
  if [ $damage = fifo ]; then mkfifo "$prefix/share/triadix/translations/triadix_de.qm"
  else printf 'not a catalogue' >"$prefix/share/triadix/translations/triadix_de.qm"; fi
  out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen \
    timeout 20 "$prefix/bin/triadix" --help) || fail "with a $damage for a catalogue the program did not answer"
  grep -q 'Diese Hilfe ausgeben und beenden.' <<<"$out" || fail "with a $damage for a catalogue: $out"
done

# The desktop entry: valid without a single remark, in the menu's Education and Music, opening both kinds.
entry="$prefix/share/applications/$id.desktop"
remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
grep -qx 'Categories=Education;Music;' "$entry" || fail "the entry's categories"
grep -qx 'MimeType=application/x-triadix-report;application/x-triadix-exercise;' "$entry" ||
  fail "the entry's MIME types"
grep -qx 'Exec=triadix %f' "$entry" || fail "the entry's command"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon"
for lang in de es fr; do
  grep -q "^GenericName\[$lang\]=" "$entry" && grep -q "^Comment\[$lang\]=" "$entry" ||
    fail "the entry has no $lang name and comment"
done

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
for lang in de es fr; do
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $lang summary"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  echo "appstreamcli is not installed: the metainfo was not validated"
fi
echo "installed and checked: $installed" | tr '\n' ' '
echo
