#!/usr/bin/env bash
# Installs the game from BUILD_DIR into a folder of its own, as `cmake --install` puts it under
# any prefix, and checks what a Linux desktop reads there: the menu entry and the AppStream
# metadata pass their validators, the icon is there at every size it names, and the installed
# game runs from its own data folder with no write access to where it is installed.
# Usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail

build=${1:?usage: check-install.sh BUILD_DIR APP_ID}
id=${2:?usage: check-install.sh BUILD_DIR APP_ID}
work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
chmod 755 "$work"
prefix=$work/usr
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" --strip > "$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"

entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ -f "$metainfo" ] || fail "no AppStream metadata at $metainfo"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"

# The entry starts the installed program and shows the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "the entry runs \"$exec_line\", which is not in $prefix/bin"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$id" ] || fail "the entry shows the icon \"$icon\", not \"$id\""
for size in 16 24 32 48 64 128 256 512; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}-pixel icon at $png"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "the ${size}-pixel icon is ${width}x${height}"
done

game=$prefix/bin/prankhouse
data=$prefix/share/prankhouse
[ -f "$data/walkthroughs/level01.txt" ] || fail "the data folder $data has no walkthroughs"
# The walkthroughs come from the installed data folder, not from the tree the game was built in:
# with one taken away, the game names the installed place it looked in.
mv "$data/walkthroughs/level02.txt" "$work/level02.txt"
if "$game" --autoplay 2 > "$work/out" 2> "$work/err"; then fail "autoplay 2 ran without its walkthrough"; fi
grep -qF "level 2 has no walkthrough ($data/walkthroughs/level02.txt)" "$work/err" ||
  fail "autoplay did not look in $data: $(cat "$work/err")"
mv "$work/level02.txt" "$data/walkthroughs/level02.txt"

# No write access to the install: nothing under it may be written by the game, which keeps
# what it remembers in the player's own folders. As root, the run drops to an ordinary user,
# since root writes where the permissions say no.
chmod -R a-w "$prefix"
home=$work/home
mkdir -p "$home"
as_player=(env)
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env)
fi
touch "$work/before"
sleep 0.01
"${as_player[@]}" -i HOME="$home" PATH=/usr/bin:/bin "$game" --headless --scene MainMenu \
  --quit-after 0.5 > "$work/out" 2> "$work/err" || fail "the installed game did not run: $(cat "$work/err")"
[ -f "$home/.local/share/prankhouse/prefs" ] ||
  fail "the installed game kept no preferences in $home/.local/share/prankhouse"
changed=$(find "$prefix" -newer "$work/before" | head -5)
[ -z "$changed" ] || fail "the game wrote into its install: $changed"
"${as_player[@]}" -i HOME="$home" PATH=/usr/bin:/bin "$game" --autoplay 1 > "$work/out" 2> "$work/err" ||
  fail "autoplay of level 1 failed: $(cat "$work/err")"
grep -q "^level 1: complete" "$work/out" || fail "autoplay of level 1 said: $(cat "$work/out")"
echo "check-install: ok"
