#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb and has Debian's lintian check it, installs it on this
# machine, starts the program the way the desktop's menu entry does under
# Xvfb, closes it as a window manager would and expects a clean exit; then
# removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-missing.sh dpkg-dev desktop-file-utils appstream xvfb xauth lintian
sudo=()
((EUID == 0)) || sudo=(sudo)

# The probe that closes the program is built with the tests.
# shellcheck source=lib/build.sh
source tools/lib/build.sh
configure_build everything
build=build
cmake --build "$build" --parallel "$(nproc)" --target VorlaneText CloseByWindowManager
# A folder of its own for CPack's output, emptied first, so that the one .deb
# in it is the one made now.
packages=$PWD/$build/package-check
rm -rf "$packages"
(cd "$build" && cpack -G DEB -B "$packages" >/dev/null)
debs=("$packages"/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
  echo "CPack made no single package in $packages: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}
echo "== $deb: $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Version Section Depends Recommends

# Pedantic as well: any tag fails, down to the pedantic ones. Each override
# carries its reason (not --show-overrides: with it, lintian fails on the
# overridden tags as well).
echo "== lintian --pedantic"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
echo "== lintian overrides in the package"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/lintian/overrides/vorlane-dice-roller

name=$(dpkg-deb --field "$deb" Package)
"${sudo[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 "$deb" >/dev/null
# shellcheck source=lib/on_exit.sh
source tools/lib/on_exit.sh
on_exit "${sudo[@]}" apt-get remove -y -qq "$name"
# The desktop id, as the package installs it: its menu entry's name.
entry=$(dpkg-query -L "$name" | grep -m 1 '^/usr/share/applications/.*\.desktop$')
id=$(basename "$entry" .desktop)
desktop-file-validate "$entry"
# --strict fails on errors, warnings and infos; the report, machine-readable,
# lists every issue, pedantic hints too, and any of them fails here.
report=$(appstreamcli validate --pedantic --strict --no-net --format yaml \
  "/usr/share/metainfo/$id.metainfo.xml") || { echo "$report" >&2; exit 1; }
if grep -q '^Issues:' <<<"$report"; then
  echo "$report" >&2
  echo "the metainfo is not clean" >&2
  exit 1
fi
for icon in scalable/apps/$id.svg {16x16,22x22,24x24,32x32,48x48}/apps/$id.png; do
  test -f "/usr/share/icons/hicolor/$icon"
done

# What the menu runs: the entry's Exec line, found on the PATH that Debian
# gives a user's session, which has /usr/games (root's has not).
session_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
[[ -n $session_path ]] || { echo "no ENV_PATH in /etc/login.defs" >&2; exit 1; }
command=$(sed -n 's/^Exec=//p' "$entry")
program=$(PATH=$session_path command -v "$command")
lowercase=$(PATH=$session_path command -v vorlane-dice-roller)
if [[ $(readlink -f "$lowercase") != $(readlink -f "$program") ]]; then
  echo "vorlane-dice-roller ($lowercase) is not $program" >&2
  exit 1
fi
echo "== starting $program from $entry"
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  "$build/tools/probes/CloseByWindowManager" "$program"
