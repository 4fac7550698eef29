#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the accessibility test where a screen reader would listen: the X11 platform on a virtual
# X server, a D-Bus session and the AT-SPI accessibility bus. There the announcement of a scroll
# bar's new value must run, not skip.
#
# usage: accessibility_bus.sh <app-accessibility executable>
# Names in this file: none transliterated.
set -u
test=$1
source "$(dirname "$0")/../support/xserver.sh"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
server=""
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
start_x_server "$work" || { echo "FAIL: Xvfb does not start"; exit 1; }
server=$x_server
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR=$work
timeout 120 dbus-run-session -- bash -c "
  $launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  '$test' --gtest_filter='*Announces*'
" >"$work/out" 2>&1
status=$?
cat "$work/out"
if grep -q 'SKIPPED' "$work/out"; then
  echo "FAIL: the announcement was skipped: no accessibility bridge came up"
  exit 1
fi
exit "$status"
