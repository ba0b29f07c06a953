#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game from outside the source and
# build trees, with HOME and XDG_DATA_HOME in a temporary folder, as a player's machine would.
#   installed-game.sh BUILD_DIR VERSION
# $WAYMARK_RUN (the emulator of a cross build, or empty) goes in front of the programs.
set -euo pipefail
build=$1 version=$2
run=${WAYMARK_RUN:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in bin/waymark bin/mazetool bin/savetool share/waymark/Tables/LevelData.csv \
         share/waymark/Sound/Voice/cn/1010.wav share/applications/waymark.desktop \
         share/metainfo/io.waymark.waymark.metainfo.xml share/icons/hicolor/64x64/apps/waymark.png \
         share/icons/hicolor/128x128/apps/waymark.png share/icons/hicolor/256x256/apps/waymark.png \
         share/man/man6/waymark.6.gz share/man/man1/mazetool.1.gz share/man/man1/savetool.1.gz; do
  [ -f "$tmp/prefix/$f" ] || fail "$f is not installed"
done
[ ! -e "$tmp/prefix/share/waymark/VoiceLines" ] || fail "the voice lines source is installed"
# The metadata, the desktop entry and the icons agree as installed.
appstreamcli validate-tree --no-net "$tmp/prefix" >"$tmp/log" 2>&1 || { cat "$tmp/log"; fail "appstreamcli validate-tree"; }

mkdir -p "$tmp/home" "$tmp/elsewhere"
cd "$tmp/elsewhere"
play() { env HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" $run "$tmp/prefix/bin/waymark" "$@"; }

[ "$(play --version)" = "waymark $version" ] || fail "--version says '$(play --version)'"
play --help | grep -q -- "--headless" || fail "--help does not list the options"

play --headless --frames 30 >"$tmp/log" 2>&1 || { cat "$tmp/log"; fail "the installed game did not run"; }
grep -q "Loading scene Title" "$tmp/log" || { cat "$tmp/log"; fail "the installed game did not reach the title"; }
[ -d "$tmp/data/waymark/GameFile/Save" ] || fail "no save folder below XDG_DATA_HOME"
[ -z "$(ls -A "$tmp/home")" ] || fail "the game wrote into HOME: $(ls -A "$tmp/home")"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "the game wrote into the working folder"

# A damaged save is set aside in the player's save folder and the game still starts.
echo damaged >"$tmp/data/waymark/GameFile/Save/system"
play --headless --frames 30 >"$tmp/log" 2>&1 || { cat "$tmp/log"; fail "a damaged save stopped the game"; }
[ -f "$tmp/data/waymark/GameFile/Save/system.damaged" ] || fail "the damaged save was not kept aside"

# The installed game reads its own assets, not the build's: without one it says which.
rm "$tmp/prefix/share/waymark/Tables/Text_eg/MessageTable.csv"
if play --headless --frames 30 --lang en >"$tmp/log" 2>&1; then fail "ran without its message table"; fi
grep -q "waymark: error: .*Tables/Text_eg/MessageTable" "$tmp/log" || { cat "$tmp/log"; fail "no clear error"; }

$run "$tmp/prefix/bin/mazetool" validate "$tmp/prefix/share/waymark/Tables/Map/Level1.csv" >/dev/null
echo "the installed game runs from $tmp/prefix"
