#!/usr/bin/env bash
# Builds the Debian package of this build, checks it with lintian and plays the packaged game.
#   debian-package.sh BUILD_DIR
# $WAYMARK_RUN (the emulator of a cross build, or empty) goes in front of the packaged game.
set -euo pipefail
build=$1
run=${WAYMARK_RUN:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb=$(ls "$tmp"/out/waymark_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2 libepoxy0 libbullet libsndfile1 libfreetype6 libfontconfig1 fonts-droid-fallback; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib"
done
! grep -q -- "-dev" <<<"$depends" || fail "the package depends on a -dev package"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in the games section"

lintian --fail-on error "$deb" 2>&1 | grep -v "root privileges" || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"

dpkg-deb -x "$deb" "$tmp/root"
[ -x "$tmp/root/usr/games/waymark" ] || fail "the game is not in /usr/games"
mkdir -p "$tmp/home"
(cd "$tmp" && env HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" $run "$tmp/root/usr/games/waymark" --headless --frames 30 \
  >"$tmp/log" 2>&1) || { cat "$tmp/log"; fail "the packaged game did not run"; }
grep -q "Loading scene Title" "$tmp/log" || { cat "$tmp/log"; fail "the packaged game did not reach the title"; }
echo "$(basename "$deb"): lintian without errors, the packaged game runs"
