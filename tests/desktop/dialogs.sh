#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs and messages of the real program under real window managers on a virtual X server,
# checked through the X server's answers: Save scene… (Ctrl+Shift+S), Open scene… (Ctrl+O),
# Lessons… (the right-click menu) and the message of a save that fails each open with their outer
# frame (the window plus _NET_FRAME_EXTENTS) within the work area (_NET_WORKAREA), and once each
# closes the keyboard is back in the cylindrical-sources window (the X server's input focus);
# Down four times and Return in Lessons… open the fifth lesson (a scene saved then carries its
# title). A table of window managers and screens; a window manager that is not installed is left
# out, and the whole test is skipped (77) when none is or a tool is missing.
#
# Names in this file: none transliterated.
#
# Usage: dialogs.sh <path of the skiafoto program>
set -u
program=$1
source "$(dirname "$0")/../support/xserver.sh"

for tool in Xvfb xdotool xprop xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

x_session
manager_group=""
stop_all() {
  stop_started
  if [ -n "$manager_group" ]; then
    stop_process "$manager_group" group
    manager_group=""
  fi
}
trap 'stop_all; rm -rf "$scratch"' EXIT

failures=0
rows=0


focused() { [ "$(hex "$(xdotool getwindowfocus 2>/dev/null)")" = "$cylindrical" ]; }

# The outer frame of a window: x y width height.
outer() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^  Width:/ {w = $NF} /^  Height:/ {h = $NF} END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$1" -notype _NET_FRAME_EXTENTS |
    sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ',')
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# dialog <title> <after what>: the dialog is up, its frame within the work area.
dialog() {
  until_ok 100 shown "$1" || { fail "$2 showed no '$1'"; return 1; }
  local d x y w h
  d=$(named "$1")
  # The window manager's own frame and place come with the first moments after the map.
  sleep 0.5
  read -r x y w h < <(outer "$d")
  if ((x < wx || y < wy || x + w > wx + ww || y + h > wy + wh)); then
    fail "'$1' after $2 at $x, $y, $w x $h, beyond the work area $wx $wy $ww $wh"
  fi
  # The pointer rests on the dialog's right part, over whichever window it covers there (the
  # graph window, for the wide Lessons dialog): a window manager whose focus follows the pointer
  # gives the keyboard to that window when the dialog closes.
  xdotool mousemove $((x + w - 20)) $((y + h / 2))
}

# closed <title> <after what>: the dialog has gone and the keyboard is back in the
# cylindrical-sources window, also once the window manager has settled.
closed() {
  until_ok 50 gone "$1" || { fail "'$1' did not close after $2"; return; }
  until_ok 30 focused ||
    fail "after $2 the keyboard is in '$(title_of "$(xdotool getwindowfocus)")'"
  sleep 1
  focused || fail "a moment after $2 the keyboard is in '$(title_of "$(xdotool getwindowfocus)")'"
}

lessons() {
  # The right-click menu of the cylindrical-sources window; its last two items are Lessons… and
  # Reset.
  xdotool mousemove --sync --window "$cylindrical" 300 150 click 3
  sleep 0.5
  xdotool key Up Up Return
}

run_row() {
  manager=$1 size=$2
  start_x_server "$scratch" "$size" || { echo "SKIP: Xvfb does not start here"; exit 77; }
  pids+=("$x_server")
  # In a process group of its own, ended whole: a window manager started with a session bus of
  # its own (xfwm4) leaves the bus's daemons behind otherwise.
  setsid $manager >"$scratch/manager.log" 2>&1 &
  manager_group=$!
  ewmh() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  until_ok 100 ewmh || { fail "$manager did not start"; return; }
  # A window manager with a task bar sets the work area once the bar is up.
  sleep 1
  read -r wx wy ww wh < <(xprop -root -notype _NET_WORKAREA |
    sed 's/^_NET_WORKAREA = //' | tr -d ',' | cut -d' ' -f1-4)

  "$program" >"$scratch/program.log" 2>&1 &
  pids+=($!)
  until_ok 200 shown 'ΕΙΣΑΓΩΓΗ' || { fail "the introduction did not appear"; return; }
  xdotool key space
  until_ok 300 shown 'CYLINDRICAL SOURCES' || { fail "CONTINUE showed no windows"; return; }
  cylindrical=$(named 'CYLINDRICAL SOURCES')
  until_ok 50 focused || fail "after CONTINUE the keyboard is not in CYLINDRICAL SOURCES"

  xdotool key ctrl+shift+s
  dialog 'Save scene' 'Ctrl+Shift+S' && { xdotool key Escape; closed 'Save scene' 'Save scene…'; }
  xdotool key ctrl+o
  dialog 'Open scene' 'Ctrl+O' && { xdotool key Escape; closed 'Open scene' 'Open scene…'; }
  lessons
  dialog 'Lessons' 'Lessons…' && { xdotool key Escape; closed 'Lessons' 'Lessons…'; }

  # A save into a folder that does not exist: its message.
  xdotool key ctrl+shift+s
  if dialog 'Save scene' 'Ctrl+Shift+S'; then
    xdotool type --delay 10 "$scratch/gone/scene.skiafoto"
    xdotool key Return
    if dialog 'Skiafoto' "a failed save"; then
      xdotool key Return
      closed 'Skiafoto' "a failed save's message"
    fi
  fi

  # The fifth lesson by the keyboard, at once; a scene saved then carries its title.
  lessons
  until_ok 100 shown 'Lessons' || { fail "Lessons… did not open"; return; }
  xdotool key Down Down Down Down Return
  closed 'Lessons' 'a lesson chosen'
  rm -f "$scratch/lesson.skiafoto"
  xdotool key ctrl+shift+s
  if dialog 'Save scene' 'Ctrl+Shift+S'; then
    xdotool type --delay 10 "$scratch/lesson.skiafoto"
    xdotool key Return
    closed 'Save scene' 'a scene saved'
    grep -q '"Red and green sources' "$scratch/lesson.skiafoto" 2>/dev/null ||
      fail "Down four times and Return opened no fifth lesson: $(grep -m1 -A2 '"title"' "$scratch/lesson.skiafoto" 2>/dev/null | tr -d '\n')"
  fi
  rows=$((rows + 1))
}

# window manager (the command that starts it), screen
while read -r size manager; do
  tool=${manager%% *}
  [ "$tool" = dbus-run-session ] && tool=$(awk '{print $3}' <<<"$manager")
  command -v "$tool" >/dev/null || { echo "(no $tool: left out)"; continue; }
  run_row "$manager" "$size" </dev/null
  stop_all
done <<'TABLE'
1366x768 icewm
1920x1080 icewm
1920x1080 openbox
1366x768 openbox
1366x768 jwm
1920x1080 dbus-run-session -- xfwm4 --compositor=off
TABLE

if [ $rows -eq 0 ] && [ $failures -eq 0 ]; then
  echo "SKIP: none of the window managers is installed"
  exit 77
fi
if [ $failures -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all checks passed ($rows window managers and screens)"
