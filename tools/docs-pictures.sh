#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes every picture of the docs (docs/screenshots/) again from the program itself, in English
# and in Greek: the desktop program on a virtual X server (Xvfb, 1366 x 768) under openbox, and
# the browser edition in Debian's Chromium (tools/docs-pictures-page.mjs). Each picture is a
# fresh start of the program with a scene file (a lesson, or a scene written here), so that a
# picture does not hang on what the one before it did; the pictures are quantised to a few
# colours and written without a date, so that a second run over an unchanged program leaves
# git with nothing to commit.
#
# Installs only what tools/setup.sh installs, when missing; builds the desktop program in
# build-pictures/ (or takes one with --program) and the site in build-pictures-web/ (as the
# browser test does, playwright-core from its lock file included).
#
# Usage: tools/docs-pictures.sh [--program <path of skiafoto>] [--desktop | --page]
#
# Names in this file (transliterated Greek, the scene files' own, docs/glossary.md):
#   aktina: the sources' radius; xkentro, ykentro, ykentro2: the sources' x and heights;
#   megethos: the obstacle's size; thesiy: the examined point's height; piges2: two sources;
#   xromata: coloured; xaitham: Al Haytham's method; thesiothoni, thesiempodio, diastasiemp,
#   diastasipigis: the linear source's screen and obstacle positions, obstacle's and source's size
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source tools/setup.sh
source tests/support/xserver.sh

program="" parts=(desktop page)
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$(realpath "$2"); shift 2 ;;
    --desktop) parts=(desktop); shift ;;
    --page) parts=(page); shift ;;
    -h | --help) sed -n '3,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done

shots=$root/docs/screenshots
mkdir -p "$shots"
scratch=$(mktemp -d)
chmod 700 "$scratch"
pids=()
trap 'stop_started; rm -rf "$scratch"' EXIT

# keep <raw picture> <name> [ImageMagick operations]: the picture, cut or scaled by the
# operations, at 64 colours without dithering (the drawings are flat colours and lines), with no
# date or time in the file.
keep() {
  local raw=$1 name=$2
  shift 2
  convert "$raw" "$@" +repage +dither -colors 64 -strip -define png:exclude-chunks=date,time \
    "PNG8:$scratch/kept.png"
  mv "$scratch/kept.png" "$shots/$name.png"
  echo "made docs/screenshots/$name.png"
}

# ---- The desktop program ----

screen_width=1366 screen_height=768

# scene <file> <view> <key=value...>: a scene file of the start scene with the values given.
scene() {
  local file=$1 view=$2
  shift 2
  declare -A v=([aktina]=50 [xkentro]=0 [ykentro]=0 [ykentro2]=0 [megethos]=30 [thesiy]=100
    [thesiothoni]=30 [thesiempodio]=15 [diastasiemp]=10 [diastasipigis]=15
    [piges2]=false [xromata]=false [xaitham]=false)
  local kv
  for kv in "$@"; do v[${kv%%=*}]=${kv#*=}; done
  {
    printf '{"skiafoto": "skiafoto-scene", "version": 1, "view": "%s", "light": "total"' "$view"
    for k in aktina xkentro ykentro ykentro2 megethos thesiy thesiothoni thesiempodio \
      diastasiemp diastasipigis piges2 xromata xaitham; do
      printf ', "%s": %s' "$k" "${v[$k]}"
    done
    printf '}\n'
  } >"$file"
}


# settled <raw picture>: the screen taken until two pictures in a row agree, the last one kept.
settled() {
  import -window root "$1"
  local t
  for ((t = 0; t < 40; t++)); do
    sleep 0.3
    import -window root "$scratch/again.png"
    if [ "$(compare -metric AE "$1" "$scratch/again.png" null: 2>&1)" = 0 ]; then
      return 0
    fi
    mv "$scratch/again.png" "$1"
  done
  echo "the screen did not settle for $1" >&2
  return 1
}

# start <language> [<scene file>]: the program started, on the introduction, or with the scene
# opened (after the introduction, as if CONTINUE had been pressed); a lesson's note closed.
program_pid=""
start() {
  local language=$1 file=${2:-}
  xdotool mousemove 0 0
  "$program" --lang "$language" ${file:+"$file"} >>"$scratch/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  if [ -z "$file" ]; then
    until_ok 200 shown 'ΕΙΣΑΓΩΓΗ' || { echo "the introduction did not come up" >&2; return 1; }
    return 0
  fi
  until_ok 200 shown "$cylindrical" || { echo "the scene $file did not come up" >&2; return 1; }
  if grep -q '"note"' "$file"; then
    until_ok 100 shown Skiafoto || { echo "the note of $file did not come up" >&2; return 1; }
    xdotool windowactivate --sync "$(named Skiafoto)" key --clearmodifiers Return
    until_ok 100 gone Skiafoto || { echo "the note of $file did not close" >&2; return 1; }
  fi
}
finish() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  unset 'pids[${#pids[@]}-1]'
}

# rest <window title> <x> <y>: the pointer brought to a point of a window (fractions of its
# width and height) and left there, as a user's hand rests, past the half second the readout
# waits for.
rest() {
  local w x y width height
  w=$(named "$1")
  eval "$(xdotool getwindowgeometry --shell "$w")"
  x=$(awk -v f="$2" -v w="$WIDTH" 'BEGIN {printf "%d", f * w}')
  y=$(awk -v f="$3" -v h="$HEIGHT" 'BEGIN {printf "%d", f * h}')
  xdotool mousemove --window "$w" "$((x - 3))" "$((y - 3))"
  sleep 0.2
  xdotool mousemove --window "$w" "$x" "$y"
  sleep 1.5
}

# click_in <window title> <x> <y>: a click at a place of a window's client area.
click_in() {
  xdotool mousemove --window "$(named "$1")" "$2" "$3" click 1
  sleep 0.5
}

# The program's menu on the screen (a mapped child of the root, of the program's window class,
# outside the window manager, and not the introduction): x y width height.
menu_at() {
  local w info
  for w in $(xwininfo -root -children | awk '/"skiafoto" "skiafoto"/ {print $1}'); do
    info=$(xwininfo -id "$w")
    grep -q 'Map State: IsViewable' <<<"$info" && grep -q 'Override Redirect State: yes' <<<"$info" ||
      continue
    grep -q '"ΕΙΣΑΓΩΓΗ"' <<<"$info" && continue
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
      /^  Width:/ {w = $NF} /^  Height:/ {h = $NF} END {print x, y, w, h}' <<<"$info"
    return 0
  done
  return 1
}

# The pointer's place on the screen: px py.
pointer() { xdotool getmouselocation --shell | awk -F= '/^X=/ {x = $2} /^Y=/ {y = $2} END {print x, y}'; }
# around <width> <height> <share left of the pointer> <share above it>: a crop geometry of that
# size about the pointer, within the screen.
around() {
  local px py x y
  read -r px py < <(pointer)
  x=$(awk -v p="$px" -v w="$1" -v s="$3" 'BEGIN {printf "%d", p - w * s}')
  y=$(awk -v p="$py" -v h="$2" -v s="$4" 'BEGIN {printf "%d", p - h * s}')
  x=$((x < 0 ? 0 : x > screen_width - $1 ? screen_width - $1 : x))
  y=$((y < 0 ? 0 : y > screen_height - $2 ? screen_height - $2 : y))
  echo "$1x$2+$x+$y"
}

top_half="${screen_width}x$((screen_height / 2))+0+0"
bottom_half="${screen_width}x$((screen_height / 2))+0+$((screen_height / 2))"

desktop_pictures() {
  local language=$1 el="" raw=$scratch/raw.png
  [ "$language" = el ] && el=.el
  if [ "$language" = el ]; then
    cylindrical='ΚΥΛΙΝΔΡΙΚΕΣ ΠΗΓΕΣ' graph='Ένταση φωτός γραμμικής πηγής'
  else
    cylindrical='CYLINDRICAL SOURCES' graph='Intensity of light for linear source'
  fi
  local two=$scratch/two.skiafoto zoom=$scratch/zoom.skiafoto
  # Two coloured sources, the red one above, with the band and the curves.
  scene "$two" standard ykentro=60 piges2=true xromata=true
  # The same in the zoom view.
  scene "$zoom" zoom ykentro=60 piges2=true xromata=true

  start "$language"
  settled "$raw"
  keep "$raw" "introduction$el"
  finish

  # The four windows; in Greek named as the pages that show it already name it.
  start "$language" "$two"
  settled "$raw"
  if [ "$language" = el ]; then keep "$raw" greek; else keep "$raw" standard-view; fi
  # The readout, the pointer resting on the band above the middle.
  rest "$cylindrical" 0.78 0.4
  settled "$raw"
  keep "$raw" "readout$el" -crop "$(around 900 420 0.45 0.5)"
  finish

  # The zoom view: the examined point moved up the screen by two clicks on its bar's trough,
  # then CALCULATIONS, which brings the band back; the light printed beside the point (places in
  # the window's client area at 1366 x 768).
  start "$language" "$zoom"
  click_in "$cylindrical" 1120 186
  click_in "$cylindrical" 1120 186
  click_in "$cylindrical" 254 21
  xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
  settled "$raw"
  keep "$raw" "zoom-view$el"
  finish

  # The graph's menu, by the right button on its picture box, with some of the graph beside it.
  start "$language" "$two"
  rest "$graph" 0.45 0.5
  xdotool click 3
  until_ok 50 menu_at >/dev/null || { echo "the graph's menu did not open" >&2; return 1; }
  settled "$raw"
  local mx my mw mh
  read -r mx my mw mh < <(menu_at)
  keep "$raw" "menu$el" -crop "$((mw + 220))x$((mh + 80))+$((mx - 200))+$((my - 60))"
  finish

  # Each lesson as it opens, its note closed: the cylindrical sources and the graph; the linear
  # source and its diagram for the seventh, which is about them; in the sixth, whose note reads
  # the readout in the middle of the screen, the pointer resting there.
  local lesson n
  for lesson in lessons/*.skiafoto; do
    n=$(basename "$lesson" | cut -d- -f1)
    start "$language" "$lesson"
    case $n in
      6) rest "$cylindrical" 0.72 0.5 ;;
    esac
    settled "$raw"
    case $n in
      7) keep "$raw" "lesson-$n$el" -crop "$bottom_half" ;;
      *) keep "$raw" "lesson-$n$el" -crop "$top_half" ;;
    esac
    finish
  done
}

desktop() {
  for tool in Xvfb openbox xdotool import compare convert; do
    command -v "$tool" >/dev/null || skiafoto_setup
  done
  if [ -z "$program" ]; then
    skiafoto_build build-pictures Release skiafoto
    program=$root/build-pictures/qt/app/skiafoto
  fi
  x_session "$scratch"
  start_x_server "$scratch" "${screen_width}x$screen_height" || exit 1
  pids+=("$x_server")
  openbox >"$scratch/openbox.log" 2>&1 &
  pids+=($!)
  wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  until_ok 100 wm_up || { echo "openbox did not start" >&2; cat "$scratch/openbox.log" >&2; exit 1; }
  desktop_pictures en
  desktop_pictures el
  stop_started
}

# ---- The browser edition ----

page() {
  for tool in chromium node npm emcmake; do
    command -v "$tool" >/dev/null || skiafoto_setup
  done
  bash tests/browser/browser_test.sh "$root" "$root/build-pictures-web" \
    "$root/tools/docs-pictures-page.mjs" --shots "$scratch/page" || {
    echo "the page's pictures could not be made (status $?)" >&2
    exit 1
  }
  local f
  for f in "$scratch"/page/*.png; do keep "$f" "$(basename "$f" .png)"; done
}

for part in "${parts[@]}"; do "$part"; done
du -ch "$shots"/*.png | tail -1
