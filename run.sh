#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Skiafoto.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
if [ "${1:-}" = "--web" ]; then
  # The browser edition: Emscripten (Debian's) builds the core and the page into build-web/site,
  # which Python's own web server serves.
  skiafoto_packages=(cmake python3 emscripten)
  skiafoto_setup
  # Emscripten's tools run on Node, which must find Debian's JavaScript modules (acorn).
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  emcmake cmake -S . -B build-web -DSKIAFOTO_CORE_ONLY=ON -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-web -j2 --target web
  port=${SKIAFOTO_PORT:-8080}
  echo "Skiafoto in a browser: http://localhost:$port/  (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --directory build-web/site
fi
skiafoto_setup
skiafoto_build build Release skiafoto
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start the program under a virtual one with  xvfb-run -a -s '-screen 0 1920x1080x24' ./build/qt/app/skiafoto" >&2
  exit 1
fi
exec ./build/qt/app/skiafoto "$@"
