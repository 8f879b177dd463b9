#!/usr/bin/env bash
# Makes the Debian package from BUILD_DIR with cpack, installs it on this machine, starts the game
# the way its menu entry does under a virtual display, and uninstalls it again, checking that the
# player's saves stay where they were. Installing a package needs root; without it the check is
# skipped (exit 77). Only one such check runs at a time on a machine.
# Usage: check-package.sh BUILD_DIR APP_ID
set -euo pipefail

build=${1:?usage: check-package.sh BUILD_DIR APP_ID}
id=${2:?usage: check-package.sh BUILD_DIR APP_ID}
if [ "$(id -u)" -ne 0 ]; then
  echo "check-package: installing a package needs root; skipped"
  exit 77
fi
if [ -z "${PACKAGE_CHECK_LOCKED:-}" ]; then
  exec env PACKAGE_CHECK_LOCKED=1 flock /tmp/prankhouse-package-check.lock "$0" "$@"
fi
fail() { echo "check-package: $*" >&2; exit 1; }
if dpkg-query -W -f='${Status}' prankhouse 2>/dev/null | grep -q 'install ok installed'; then
  echo "check-package: a prankhouse package is installed on this machine already; left alone, skipped"
  exit 77
fi

work=$(mktemp -d)
chmod 755 "$work"
installed=
cleanup() {
  if [ -n "$installed" ]; then
    apt-get remove -y -qq -o DPkg::Lock::Timeout=600 prankhouse > /dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1) ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/prankhouse_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no package: $(cat "$work/cpack.log")"
dpkg-deb -c "$deb" > "$work/contents"
grep -q "/usr/share/applications/$id.desktop" "$work/contents" || fail "$deb has no menu entry"

export DEBIAN_FRONTEND=noninteractive
installed=yes
apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "$deb" \
  > "$work/install.log" 2>&1 || fail "the package does not install: $(cat "$work/install.log")"
entry=/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "the package put no menu entry at $entry"

# The menu entry's command, as a desktop runs it (field codes such as %U left out), asked to end
# after a moment and leave a picture of what it showed.
read -r -a command < <(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[a-zA-Z]//g')
home=$work/home
mkdir -p "$home"
chown nobody "$home"
player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -i HOME="$home" PATH=/usr/bin:/bin)
"${player[@]}" xvfb-run -a -s "-screen 0 1280x720x24" "${command[@]}" --quit-after 2 \
  --screenshot "$home/shown.png" > "$work/run.log" 2>&1 ||
  fail "\"${command[*]}\" did not start: $(cat "$work/run.log")"
[ -s "$home/shown.png" ] || fail "the game drew nothing: $(cat "$work/run.log")"
saves=$home/.local/share/prankhouse/prefs
[ -f "$saves" ] || fail "the game kept no preferences at $saves"
cp "$saves" "$work/saves-before"

apt-get remove -y -qq -o DPkg::Lock::Timeout=600 prankhouse > "$work/remove.log" 2>&1 ||
  fail "the package does not uninstall: $(cat "$work/remove.log")"
installed=
[ ! -e /usr/bin/prankhouse ] || fail "/usr/bin/prankhouse is still there after the uninstall"
[ ! -e "$entry" ] || fail "$entry is still there after the uninstall"
cmp -s "$saves" "$work/saves-before" || fail "the uninstall changed or removed the saves at $saves"
echo "check-package: ok"
