#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole suite as a contributor runs it on a desktop: as an ordinary user
# (uid 65534, no capabilities, no groups) with a home, a runtime folder and a
# build folder of its own, in German, with the fonts that GNOME and
# LibreOffice bring (fonts-noto-core, fonts-noto-mono) installed besides the
# suite's. Run as root, after ./bootstrap.sh test has installed the rest;
# the fonts this installs it removes again at the end.
#   tools/suite-as-user.sh [LANG]     (default de_DE.UTF-8)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/on_exit.sh

if ((EUID != 0)); then
  echo "$0 runs the suite as another account, and so needs root (sudo $0)" >&2
  exit 2
fi
language=${1:-de_DE.UTF-8}
account=65534

fonts=(fonts-noto-core fonts-noto-mono)
added=()
for package in "${fonts[@]}"; do
  [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" == "install ok installed" ]] ||
    added+=("$package")
done
purge_added() {
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=600 "${added[@]}" \
    >/dev/null
}
if ((${#added[@]})); then
  tools/install-missing.sh "${added[@]}"
  on_exit purge_added
fi

# The account's own folders; the sources copied into its home, as a clone of
# its own would be (the checkout may lie where it cannot read).
home=$(mktemp -d /tmp/vorlane-user.XXXXXX)
on_exit rm -rf "$home"
mkdir -p "$home/src" "$home/run"
tar -C . --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$home/src" -xf -
chown -R "$account:$account" "$home"
chmod 700 "$home/run"

# shellcheck source=tools/lib/build.sh
source tools/lib/build.sh
as_user=(setpriv --reuid="$account" --regid="$account" --clear-groups
         env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" LANG="$language"
         ${CI:+CI="$CI"})
"${as_user[@]}" bash -c '
  set -euo pipefail
  cd "$HOME/src"
  cmake --preset release -B "$HOME/build" '"${ci_options[*]}"'
  cmake --build "$HOME/build" --parallel "$(nproc)"
  ctest --test-dir "$HOME/build" --output-on-failure --parallel "$(nproc)"'
