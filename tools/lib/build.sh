# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that build in build/ (bootstrap.sh and the tools):
#   source tools/lib/build.sh; configure_build program|everything
# installs what the build needs from Debian and configures build/ in Release
# (the preset "release" of CMakePresets.json):
# "program" for the program alone, without the packages that only the test
# suites, the smoke tests and the benchmarks use; "everything" for all of it.
# The two share build/: each configures it for itself, so either may follow
# the other, and what is built already stays built.

# What the program needs to build and to look as designed: the compiler and
# build tools, Qt, the icon's renderer, the SVG plugin that draws the icon,
# Qt Svg, which writes the pictures as SVG, the headers of Boost.Math, whose
# distributions give the pictures' statistics, Qt's translation tools, which
# build the catalogues, Qt's own catalogues, for its buttons and dialogs in
# the user's language, and the fonts the window asks for.
program_packages=(
  g++ cmake ninja-build
  qt6-base-dev libgl-dev librsvg2-bin
  libqt6svg6 qt6-svg-dev libboost-math-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
)
# What the suites need besides: GoogleTest, Google Benchmark, the format
# check, the validators of the desktop files, an X server with libxcb for the
# smoke tests, the accessibility and session buses, and the screen reader
# Orca with xdotool to press keys, to hear the window as its users do; the
# window manager openbox, X's own tools that read a window's frame and qt6ct
# that sets the desktop's font, to see every window on a laptop's screen;
# the C library's locales, to start the translated windows as their users do.
test_packages=(
  clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream
  xvfb xauth libxcb1-dev
  at-spi2-core python3-pyatspi dbus-bin dbus-daemon
  orca xdotool
  openbox x11-utils qt6ct
  locales
)
# The languages the program speaks besides English, as their users set them:
# the locales of translations/languages.txt.
mapfile -t test_locales < <(awk '/^[a-z]/ { print $2 ".UTF-8" }' \
  "$(dirname "${BASH_SOURCE[0]}")/../../translations/languages.txt")

# CI holds our code to building without a warning, in every build of its
# (this one, the sanitizers', the fuzzers').
ci_options=()
[[ -z "${CI:-}" ]] || ci_options+=(-DVORLANE_WARNINGS_AS_ERRORS=ON)

configure_build() {
  local parts
  case ${1:-} in
    program)
      tools/install-missing.sh "${program_packages[@]}"
      parts=(-DVORLANE_BUILD_TESTS=OFF -DVORLANE_BUILD_BENCH=OFF)
      ;;
    everything)
      tools/install-missing.sh "${program_packages[@]}" "${test_packages[@]}"
      tools/generate-locales.sh "${test_locales[@]}"
      parts=(-DVORLANE_BUILD_TESTS=ON -DVORLANE_BUILD_BENCH=ON)
      ;;
    *) echo "configure_build program|everything" >&2; return 2 ;;
  esac
  cmake --preset release "${ci_options[@]}" "${parts[@]}"
}
