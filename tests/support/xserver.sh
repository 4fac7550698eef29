# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests and scripts that run the real program on a virtual X server.
#
# start_x_server <scratch folder> [WIDTHxHEIGHT]: starts an X server of its own (Xvfb,
# 1920x1080 by default) on a display that the server chooses itself among the free ones
# (-displayfd: no number is guessed, so servers that other tests or builds start at the same
# time never collide with it), waits until it has said which and answers there, exports DISPLAY
# and leaves its process id in x_server. A server that dies or does not answer is replaced, up
# to three times. Returns 1 when none comes up within 10 s each.
start_x_server() {
  local display_file tries
  for ((tries = 0; tries < 3; tries++)); do
    display_file=$(mktemp -p "$1" display.XXXXXX)
    # -noreset: a server left by its last client resets, and a client that connects meanwhile
    # (a window manager started just after a check that the server answers) finds no display.
    Xvfb -displayfd 3 -screen 0 "${2:-1920x1080}x24" -nolisten tcp -noreset 3>"$display_file" \
      2>"$display_file.log" &
    x_server=$!
    for _ in $(seq 100); do
      [ -s "$display_file" ] && break
      kill -0 "$x_server" 2>/dev/null || break
      sleep 0.1
    done
    if [ -s "$display_file" ]; then
      export DISPLAY=":$(head -1 "$display_file")"
      command -v xprop >/dev/null || return 0
      # The server writes its number once it is ready; a client's answer shows that it is this
      # one that answers there, and still runs.
      for _ in $(seq 50); do
        if kill -0 "$x_server" 2>/dev/null && xprop -root >/dev/null 2>&1; then
          return 0
        fi
        sleep 0.1
      done
    fi
    echo "Xvfb did not come up (attempt $((tries + 1))):" >&2
    cat "$display_file.log" >&2
    kill "$x_server" 2>/dev/null
    wait "$x_server" 2>/dev/null
  done
  return 1
}

# x_session [<folder>]: a private folder for the programs about to be started (scratch: the one
# given, or a new one), made their home and runtime folder, a UTF-8 locale, Qt left to find the
# X server, and an empty list of the processes started (pids), which stop_started stops, the
# last started first.
x_session() {
  scratch=${1:-$(mktemp -d)}
  chmod 700 "$scratch"
  export HOME=$scratch XDG_RUNTIME_DIR=$scratch LC_ALL=C.UTF-8
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
  pids=()
}
stop_started() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    stop_process "${pids[i]}"
  done
  pids=()
}
# stop_process <pid> [group]: SIGTERM to a process started here (to its whole process group with
# "group"), and SIGKILL once it has not ended within 10 s, said so: fluxbox can deadlock in its
# own handler of SIGTERM, in an X call made from it while its main loop waits in another.
stop_process() {
  local target=$1
  [ "${2:-}" = group ] && target=-$1
  kill -- "$target" 2>/dev/null || true
  if ! timeout 10 tail --pid="$1" -s 0.1 -f /dev/null; then
    echo "note: $(cat "/proc/$1/comm" 2>/dev/null) ($1) did not end on SIGTERM within 10 s: killed" >&2
    kill -KILL -- "$target" 2>/dev/null || true
  fi
  wait "$1" 2>/dev/null || true
}

# Shared by the scripts that check the program's windows under window managers.

# fail <message>: counts a failure of the row under test ($manager, $size).
fail() {
  echo "FAIL ($manager, $size): $*"
  failures=$((failures + 1))
}

# until_ok <tries of 0.1 s> <command...>: runs the command until it succeeds.
until_ok() {
  local tries=$1 t
  shift
  for ((t = 0; t < tries; t++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

hex() { printf '0x%x' "$1"; }
# The visible window of a title, empty when there is none.
named() {
  local w
  w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
  [ -n "$w" ] && hex "$w"
}
# Whether a window of the title is shown, or none.
shown() { [ -n "$(named "$1")" ]; }
gone() { [ -z "$(named "$1")" ]; }
title_of() { xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }
