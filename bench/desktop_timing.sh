#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's start-up and CONTINUE on a virtual X server under real window managers, timed by
# the windows the X server maps (bench/window_timer): the time from the start of the program to
# its first visible window, against a Qt hello world's (bench/hello_window) started the same way,
# and the time from the click on CONTINUE to the four windows mapped. Medians of RUNS runs
# (default 7). A measurement, not a test: it prints figures and judges none.
#
# Names in this file: none transliterated.
#
# Usage: bench/desktop_timing.sh <build folder> [WIDTHxHEIGHT] [window manager command...]
#   e.g. bench/desktop_timing.sh build-ci 1920x1080 openbox fluxbox icewm 'metacity --replace'
# Each window manager gets an X server of its own, on a display the server chooses.
set -u
build=$1
size=${2:-1920x1080}
shift $(($# >= 2 ? 2 : $#))
managers=("$@")
[ ${#managers[@]} -gt 0 ] || managers=(openbox fluxbox icewm 'metacity --replace')
runs=${RUNS:-7}
timer=$build/bench/window_timer hello=$build/bench/hello_window program=$build/qt/app/skiafoto
source "$(dirname "$0")/../tests/support/xserver.sh"

for tool in Xvfb xdotool xprop "$timer" "$hello" "$program"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done

x_session
trap 'stop_started; rm -rf "$scratch"' EXIT

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

printf '%-20s %9s %10s %11s %6s %13s\n' "window manager" screen "hello (ms)" "program (ms)" ratio "CONTINUE (ms)"
for manager in "${managers[@]}"; do
  start_x_server "$scratch" "$size" || exit 1
  pids+=("$x_server")
  $manager >"$scratch/manager.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  sleep 1
  # One run of each first, so that both start from a warm file cache.
  "$timer" --end 1 "$hello" >/dev/null
  "$timer" --end 1 "$program" >/dev/null
  : >"$scratch/hello" && : >"$scratch/program"
  for ((r = 0; r < runs; r++)); do
    "$timer" --end 1 "$hello" >>"$scratch/hello"
    "$timer" --end 1 "$program" >>"$scratch/program"
  done
  : >"$scratch/continue"
  for ((r = 0; r < runs; r++)); do
    "$program" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --name 'ΕΙΣΑΓΩΓΗ' >/dev/null 2>&1
    # CONTINUE stands at 1680, 5520 twips and is 3855 x 615 twips: its middle at 96 dots per inch.
    # The pointer goes there first, so that only the click is timed.
    xdotool mousemove 0 0 mousemove --sync 240 388
    sleep 0.5
    "$timer" 4 xdotool click 1 >>"$scratch/continue"
    kill $pid
    wait $pid 2>/dev/null
  done
  h=$(median <"$scratch/hello") p=$(median <"$scratch/program") c=$(median <"$scratch/continue")
  printf '%-20s %9s %10s %11s %6.2f %13s\n' "$manager" "$size" "$h" "$p" "$(echo "$p / $h" | bc -l)" "$c"
  stop_started
done
