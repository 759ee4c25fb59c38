#!/usr/bin/env bash
# Checks a Debian package of the program: it holds exactly the files of the expected list, the
# program stripped, a desktop entry that starts it from /usr/bin and validates, dependencies read
# from the program's shared libraries, one version in package, changelog and metainfo, valid
# AppStream metadata, and no error from lintian (whose whole report is printed).
# Usage: tests/package/check_deb.sh package.deb [expected-file-list]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deb="$1"
expected="${2:-$here/deb_files.txt}"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

echo "-- files"
# Every file and link the package holds; dpkg-deb lists them as ./path (a link as "./a -> b").
actual="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | LC_ALL=C sort)"
echo "$actual"
if ! diff -u <(LC_ALL=C sort "$expected") <(echo "$actual"); then
  fail "the package's files differ from $expected (- missing, + unexpected)"
fi

echo "-- program"
program="$root/usr/bin/qnk"
description="$(file -b "$program")"
echo "$description"
[[ "$description" == *", stripped"* ]] || fail "the program is not stripped"
if readelf -S --wide "$program" | grep -qE '\.(symtab|debug_)'; then
  fail "the program keeps a symbol table or debug sections"
fi

echo "-- desktop entry"
entry="$root/usr/share/applications/qnk.desktop"
grep -qx 'Exec=/usr/bin/qnk' "$entry" || fail "the desktop entry does not start /usr/bin/qnk: $(grep '^Exec=' "$entry")"
desktop-file-validate "$entry" || fail "desktop-file-validate"

echo "-- dependencies"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "$depends"
# The libraries the program links: their packages come from dpkg-shlibdeps, never a fixed list.
for lib in libqt6widgets6 libqt6printsupport6 libusb-1.0-0 libcups2 libsodium23 libc6; do
  [[ ", $depends," == *", $lib "* ]] || fail "Depends does not name $lib"
done

echo "-- version"
version="$(dpkg-deb -f "$deb" Version)"
changelog="$(zcat "$root/usr/share/doc/qnk/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
metainfo="$(ls "$root"/usr/share/metainfo/*.metainfo.xml)"
release="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
echo "package $version, changelog $changelog, metainfo $release"
[ "$changelog" = "$version" ] || fail "the changelog's newest entry is $changelog, the package $version"
[ "$release" = "$version" ] || fail "the metainfo's newest release is $release, the package $version"

echo "-- AppStream"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"

echo "-- lintian"
# lintian warns when it runs as root; that is no finding about the package.
lint="$(lintian --info --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true)"
echo "${lint:-(no findings)}"
if grep -q '^E: ' <<<"$lint"; then
  fail "lintian reports errors"
fi

if ((failures)); then
  echo "$failures check(s) failed for $deb"
  exit 1
fi
echo "$deb: every check passed"
