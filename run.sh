#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Skiafoto.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
skiafoto_setup
skiafoto_build build Release skiafoto
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start the program under a virtual one with  xvfb-run -a -s '-screen 0 1920x1080x24' ./build/qt/app/skiafoto" >&2
  exit 1
fi
exec ./build/qt/app/skiafoto "$@"
