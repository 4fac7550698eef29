# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the real program on a virtual X server.
#
# start_x_server <scratch folder> [WIDTHxHEIGHT]: starts Xvfb on a free display (1920x1080 by
# default), waits until it answers, exports DISPLAY and leaves its process id in x_server.
# Returns 1 when the server does not come up within 10 s.
start_x_server() {
  local display_file
  display_file=$(mktemp -p "$1" display.XXXXXX)
  Xvfb -displayfd 3 -screen 0 "${2:-1920x1080}x24" -nolisten tcp 3>"$display_file" \
    2>"$display_file.log" &
  x_server=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || { cat "$display_file.log"; return 1; }
  export DISPLAY=":$(cat "$display_file")"
}
