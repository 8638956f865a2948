#!/usr/bin/env bash
# Checks an installed tree: check_tree.sh PREFIX TABLE_DIR SOURCE_DIR VERSION METAINFO CONTACT
#   PREFIX      where cmake --install put Orrimel
#   TABLE_DIR   the build's directory of generated tables (what must have been installed)
#   SOURCE_DIR  the source tree (icons)
#   VERSION     the project version the metainfo's newest release must carry
#   METAINFO    the metainfo as the build wrote it
#   CONTACT     the build's contact setting (may be empty)
# Prints one line per failed check and exits 1 if any failed.
set -uo pipefail

prefix=$1 tables=$2 source=$3 version=$4 built_metainfo=$5 contact=$6
share=$prefix/share
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Width and height of a PNG, read from its IHDR chunk ("W H"), empty if not a PNG.
png_size() {
  [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
# The value of KEY in the [Desktop Entry] group of a desktop file.
entry_value() {
  awk -F= -v key="$2" '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == key {
    sub(/^[^=]*=/, ""); print; exit }' "$1"
}

# The program.
[ -x "$prefix/bin/orrimel" ] || fail "bin/orrimel missing or not executable"
[ "$(head -c 4 "$prefix/bin/orrimel" 2>/dev/null | od -An -c | tr -d ' ')" = 177ELF ] ||
  fail "bin/orrimel is not an ELF program"

# nianhao and its manual page; installed, it finds the installed tables from anywhere.
[ -x "$prefix/bin/nianhao" ] || fail "bin/nianhao missing or not executable"
# The manual page is compressed, as Debian's policy asks.
gzip -dc "$share/man/man1/nianhao.1.gz" 2>/dev/null | grep -q '^\.TH "nianhao" "1"' ||
  fail "share/man/man1/nianhao.1.gz missing or not a compressed manual page"
[ ! -e "$share/man/man1/nianhao.1" ] || fail "share/man/man1/nianhao.1 is installed uncompressed"
answer=$(cd / && env -u ORRIMEL_TABLES "$prefix/bin/nianhao" 唐贞观三年 2>&1)
[ "$answer" = "$(printf '唐贞观三年\t唐朝\t公元629年\t己丑\t太宗 李世民\t\t\t')" ] ||
  fail "the installed nianhao answers 唐贞观三年 with '$answer'"
# One version everywhere: nianhao's, the package's and the metainfo's (below) are the project's.
version_line=$("$prefix/bin/nianhao" --version 2>&1 | head -n 1)
[ "$version_line" = "nianhao $version" ] ||
  fail "nianhao --version says '$version_line', not 'nianhao $version'"

# The licence: the code under MIT, named in the copyright file (with the licence's own text,
# as LICENSE holds it) and in the metainfo; the data under their own, each with its notice.
[ "$(head -n 1 "$source/LICENSE")" = "MIT License" ] || fail "LICENSE is not the MIT licence"
awk '/^Files: \*$/ { files = 1; next } files && /^License:/ { print; exit }' \
  "$share/doc/orrimel/copyright" | grep -qx 'License: Expat' ||
  fail "share/doc/orrimel/copyright does not put Files: * under the Expat (MIT) licence"
grep -q "Permission is hereby granted, free of charge" "$share/doc/orrimel/copyright" ||
  fail "share/doc/orrimel/copyright lacks the MIT licence's text"
grep -q "$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")" "$share/doc/orrimel/copyright" ||
  fail "share/doc/orrimel/copyright does not name the holders LICENSE names"
grep -q "/usr/share/common-licenses/Apache-2.0" "$share/doc/orrimel/copyright" ||
  fail "share/doc/orrimel/copyright does not carry OpenCC's Apache-2.0 notice"
if grep -qi "proprietary\|all rights reserved by the orrimel" "$share/doc/orrimel/copyright"; then
  fail "share/doc/orrimel/copyright still says the code is proprietary"
fi

# The working directory: the tables and the readme exactly as the build generated them.
for f in NianHao.xml Diwang.xml tables.bin readme.txt calendar.bin; do
  cmp -s "$tables/$f" "$share/orrimel/$f" || fail "share/orrimel/$f differs from the build's $f"
done

# The month table's attribution and licence travel with it.
cmp -s "$source/data/calendar/README.txt" "$share/orrimel/calendar-README.txt" ||
  fail "share/orrimel/calendar-README.txt differs from data/calendar/README.txt"
grep -q "Creative Commons Attribution-ShareAlike 3.0" "$share/doc/orrimel/copyright" 2>/dev/null ||
  fail "share/doc/orrimel/copyright does not name the month table's licence"
# So do the variant table's copyright and permission notice, which both programs hold pairs of.
cmp -s "$source/data/variants/LICENSE" "$share/orrimel/variant_chars-LICENSE.txt" ||
  fail "share/orrimel/variant_chars-LICENSE.txt differs from data/variants/LICENSE"
grep -q "Daniel Patrick MORGAN" "$share/doc/orrimel/copyright" 2>/dev/null ||
  fail "share/doc/orrimel/copyright does not name the variant table's copyright holder"

# Icons: every size in the hicolor theme, the picture of that size, and the SVG.
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/orrimel.png
  [ "$(png_size "$icon")" = "$size $size" ] || fail "$icon is not a $size x $size PNG"
  cmp -s "$source/resources/icon-$size.png" "$icon" || fail "$icon is not resources/icon-$size.png"
done
svg=$share/icons/hicolor/scalable/apps/orrimel.svg
grep -q '<svg' "$svg" 2>/dev/null || fail "$svg is not an SVG picture"

# The desktop entry starts the installed program in the installed tables' directory.
entry=$share/applications/orrimel.desktop
if [ -f "$entry" ]; then
  [ "$(entry_value "$entry" Path)" = "$share/orrimel" ] ||
    fail "Path= is '$(entry_value "$entry" Path)', not $share/orrimel"
  exec_name=$(entry_value "$entry" Exec)
  [ -x "$prefix/bin/${exec_name%% *}" ] || fail "Exec=$exec_name is not an installed program"
  icon_name=$(entry_value "$entry" Icon)
  [ -f "$share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "Icon=$icon_name is not installed"
else
  fail "share/applications/orrimel.desktop missing"
fi

# The metainfo: installed as the build wrote it, launching the installed entry, current
# release, the contact setting as its update contact (none when the setting is empty).
metainfo=$share/metainfo/org.orrimel.Orrimel.metainfo.xml
cmp -s "$built_metainfo" "$metainfo" ||
  fail "share/metainfo/org.orrimel.Orrimel.metainfo.xml missing or not the build's"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -n "$launchable" ] && [ -f "$share/applications/$launchable" ] ||
  fail "metainfo launches '$launchable', which is not installed"
project_license=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
case "$project_license" in
  MIT\ AND\ *CC-BY-SA-3.0*) ;;
  *) fail "the metainfo's project_license is '$project_license', not the code's MIT and the data's" ;;
esac
release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "newest release in the metainfo is '$release', not $version"
update_contact=$(sed -n 's:.*<update_contact>\(.*\)</update_contact>.*:\1:p' "$metainfo")
[ "$update_contact" = "$contact" ] ||
  fail "the metainfo's update contact is '$update_contact', the build's contact '$contact'"

# No made-up address in what a software centre or a menu reads: no example domain.
for f in "$metainfo" "$entry" "$share/doc/orrimel/copyright"; do
  if grep -qiE '([@./]example\.(org|com|net)|\.example)([^a-z0-9-]|$)' "$f"; then
    fail "$f names an example address: $(grep -iE 'example' "$f" | head -n 1)"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed in $prefix"
  exit 1
fi
echo "installed tree in $prefix is complete"
