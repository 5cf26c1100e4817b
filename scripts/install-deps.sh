#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, only when one is missing.
# Silent when everything is already there.
set -euo pipefail

packages=(
  g++                 # the C++20 compiler
  clang               # libFuzzer targets and the sanitizer build
  libclang-rt-14-dev  # clang's fuzzer and sanitizer runtimes
  clang-format        # the code's layout (.clang-format), checked by make test
  cmake               # the build system generator
  ninja-build         # the build tool CMake drives
  make                # the two top-level commands
  qt6-base-dev        # Qt 6 Widgets, Gui and PrintSupport for the windows
  qt6-translations-l10n # Qt's own texts in Portuguese (print dialog, buttons, menus)
  qt6-svg-dev         # QSvgGenerator: the monthly chart as SVG
  libgdal-dev         # reads and writes the map's shapefiles and the rasters
  gdal-bin            # ogrinfo/gdalinfo, used by the data folder's checks
  libssl-dev          # SHA-256 (libcrypto) for the network set's checksum
  libeigen3-dev       # Levenberg-Marquardt for the network trainer
  libgtest-dev        # GoogleTest for the test suite
  libgmock-dev        # GoogleMock matchers used by some tests
  libbenchmark-dev    # Google Benchmark for the speed targets
  xvfb                # a virtual display for looking at the real window
  xauth               # needed by xvfb-run
  openbox             # a window manager for the window test on the virtual display
  xdotool             # moves the pointer, clicks and types in the window test
  x11-utils           # xwininfo and xprop: window positions, the window manager's readiness
  xclip               # reads the report's text from the clipboard in the window test
  imagemagick         # import: the window test's screenshot
  poppler-utils       # pdftotext, to check printed reports in tests
  fonts-dejavu-core   # a sans-serif font for the offscreen platform
  fonts-liberation2   # the window's face (Arial's metrics), as the package pulls it in
  librsvg2-bin        # rsvg-convert, draws the icon's PNG sizes from its SVG
  help2man            # the manual pages, from the programs' --help
  dpkg-dev            # dpkg-shlibdeps, the packages' library dependencies
  file                # tells CPack which installed files are programs
  desktop-file-utils  # checks the desktop entry in the installation test
  appstream           # checks the software-centre description likewise
  locales             # the users' locales, under which the outputs are tested
  emscripten          # the query core compiled to WebAssembly for the page
  node-acorn          # emscripten's optimiser runs on it
  nodejs              # the page's build tools, its command-line twin and tests
  chromium            # the page's test in a real browser, headless
  lintian             # checks the Debian packages as the distribution would
  bash-completion     # runs the shell completion in its test
)
# npm comes with some builds of nodejs; Debian's own only when it is missing.
command -v npm > /dev/null 2>&1 || packages+=(npm)
# Outputs must not change with the locale: tested under these.
locales=(pt_BR.UTF-8 de_DE.UTF-8 tr_TR.UTF-8)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
absent=()
for l in "${locales[@]}"; do
  # locale -a writes pt_BR.utf8 for pt_BR.UTF-8.
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || absent+=("$l")
done

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  # Another install on the machine holds dpkg's lock for a while: wait for it.
  lock=(-o DPkg::Lock::Timeout=600)
  $sudo apt-get "${lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
if [[ ${#absent[@]} -gt 0 ]]; then
  echo "Generating locales: ${absent[*]}"
  for l in "${absent[@]}"; do
    # Uncommented in /etc/locale.gen, or added once: running again changes nothing.
    if grep -qx "# *$l UTF-8" /etc/locale.gen; then
      $sudo sed -i "s/^# *$l UTF-8\$/$l UTF-8/" /etc/locale.gen
    elif ! grep -qx "$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen >/dev/null
fi

# The page's npm packages (the bundler and the browser driver), exactly as the
# committed lock file pins them; the driver uses the system's chromium.
raiz=$(cd "$(dirname "$0")/.." && pwd)
if [[ ! -d $raiz/web/node_modules/puppeteer-core || $raiz/web/package-lock.json -nt $raiz/web/node_modules/.package-lock.json ]]; then
  (cd "$raiz/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
