#!/usr/bin/env bash
# Builds the Debian package of a configured build and checks it:
#   check_package.sh BUILD_DIR WORK_DIR VERSION CONTACT
# CONTACT is the build's contact setting: the package's maintainer. A build without one makes
# no package; that refusal is checked, and the rest is checked on a package made for the test
# with a maintainer given to cpack directly.
# Prints one line per failed check and exits 1 if any failed.
set -uo pipefail

build=$1 work=$2 version=$3 contact=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
package() {
  cpack --config "$build/CPackConfig.cmake" -B "$work" -D CPACK_OUTPUT_FILE_PREFIX="$work/packages" \
    "$@" >"$work/cpack.log" 2>&1
}
maintainer="Orrimel maintainers <$contact>"
made=(package)
if [ -z "$contact" ]; then
  if package; then
    fail "a build without a contact made a package"
  elif ! grep -q ORRIMEL_CONTACT "$work/cpack.log"; then
    cat "$work/cpack.log"
    fail "cpack refused, but did not name the setting ORRIMEL_CONTACT"
  fi
  rm -rf "$work/packages"
  maintainer="Package test <package-test@localhost>"
  made=(package -D CPACK_PACKAGE_CONTACT="$maintainer")
fi
if ! "${made[@]}"; then
  cat "$work/cpack.log"
  echo "cpack failed"
  exit 1
fi
debs=("$work"/packages/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orrimel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Maintainer)" = "$maintainer" ] ||
  fail "Maintainer is '$(field Maintainer)', not '$maintainer'"

# Each dependency as written, less its version constraint: "a (>= 1), b | c" -> "a", "b | c".
depends=$(field Depends | tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/  */ /g' -e 's/^ //' -e 's/ $//')
for want in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins "fonts-arphic-uming | fonts-noto-cjk"; do
  grep -qxF "$want" <<<"$depends" || fail "Depends lacks '$want': $(field Depends)"
done

# The files land under /usr, and the entry starts the program among its tables there.
contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/bin/orrimel ./usr/bin/nianhao ./usr/share/man/man1/nianhao.1.gz \
  ./usr/share/orrimel/NianHao.xml ./usr/share/orrimel/Diwang.xml ./usr/share/orrimel/tables.bin \
  ./usr/share/orrimel/readme.txt ./usr/share/orrimel/calendar.bin \
  ./usr/share/orrimel/calendar-README.txt ./usr/share/orrimel/variant_chars-LICENSE.txt \
  ./usr/share/doc/orrimel/copyright \
  ./usr/share/applications/orrimel.desktop ./usr/share/metainfo/org.orrimel.Orrimel.metainfo.xml \
  ./usr/share/icons/hicolor/32x32/apps/orrimel.png ./usr/share/icons/hicolor/scalable/apps/orrimel.svg; do
  grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done
# Manual pages compressed, as Debian's policy asks; the copyright file puts the code under MIT.
if grep -E '^\./usr/share/man/.*\.[0-9]$' <<<"$contents"; then
  fail "the package holds manual pages that are not compressed"
fi
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/orrimel/copyright |
  awk '/^Files: \*$/ { files = 1; next } files && /^License:/ { print; exit }' |
  grep -qx 'License: Expat' || fail "the packaged copyright file does not put Files: * under MIT"
entry_path=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/orrimel.desktop |
  sed -n 's/^Path=//p')
[ "$entry_path" = /usr/share/orrimel ] || fail "the packaged entry's Path= is '$entry_path'"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed in $deb"
  exit 1
fi
echo "$deb: $(field Depends)"
