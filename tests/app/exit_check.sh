#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ends cleanly however it ends: END, SIGTERM, SIGHUP, SIGINT, a window killed by the
# X server's client kill and the X server itself going away. Each case runs the real program on
# a virtual X server of its own and expects an exit status that is not a crash (below 128); the
# cases the program ends itself must exit 0.
#
# usage: exit_check.sh <skiafoto executable>
# Names in this file: none transliterated.
set -u
program=$1
source "$(dirname "$0")/../support/xserver.sh"
for tool in Xvfb xdotool xkill; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

failures=0
server=""
work=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM

start_server() {
  start_x_server "$work" || { echo "FAIL: Xvfb does not start"; exit 1; }
  server=$x_server
}

stop_server() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=""
}

# Starts the program, waits for the introduction and presses CONTINUE.
start_program() {
  "$program" 2>"$work/stderr" &
  pid=$!
  timeout 20 xdotool search --sync --onlyvisible --class skiafoto >/dev/null
  xdotool mousemove 960 540 key space
  timeout 20 xdotool search --sync --onlyvisible --name 'CYLINDRICAL SOURCES' >/dev/null \
    || echo "the cylindrical-sources window did not appear"
}

# expect <case> <allowed: zero|clean>
expect() {
  local name=$1 allowed=$2 status
  # A program still running after 20 s has not ended: that fails the case too.
  timeout 20 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null
  wait "$pid"
  status=$?
  if [ "$allowed" = zero ] && [ "$status" -ne 0 ] || [ "$status" -ge 128 ]; then
    echo "FAIL: $name: exit status $status"
    sed 's/^/  stderr: /' "$work/stderr"
    failures=$((failures + 1))
  else
    echo "ok: $name (exit status $status)"
  fi
}

start_server
start_program
xdotool mousemove 20 10 click 1 # END, in the window's top-left corner
expect "END" zero

for signal in TERM HUP INT; do
  start_program
  kill -"$signal" "$pid"
  expect "SIG$signal" zero
done

start_program
xkill -id "$(xdotool search --onlyvisible --name 'CYLINDRICAL SOURCES' | head -1)" >/dev/null
expect "a window killed by the X server" clean
stop_server

start_server
start_program
stop_server
expect "the X server gone" clean

echo "$((6 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
