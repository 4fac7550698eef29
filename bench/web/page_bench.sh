#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# page_bench.sh [--old <source tree>] [--desktop <build folder>] [<scratch folder>] [-- <options>]:
# the browser edition's speed in Debian's Chromium (page_bench.mjs): every action at device pixel
# ratios 1 and 2 and with the CPU slowed 4 ×. Builds this tree's site with Emscripten into the
# scratch folder (build-bench-web/ by default) and serves it as the browser test does. With
# --old, the site of another checkout too (an older commit, e.g. one made with
# `git worktree add ../old <commit>`), measured in the same run; with --desktop, the desktop's
# bench_scene of that build folder (configured with -DBUILD_BENCHMARKS=ON) beside them.
# Options after -- go to page_bench.mjs (--rounds 3, --steps 40, --read 3000, --configs
# 1:1,2:1,1:4: the device pixel ratio and CPU slowing of each set measured; --parts: each step's
# time in its parts; --floor: the same steps on a page that does nothing else, alone and with a
# painter beside it, for what the machine and the browser miss by themselves).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_tree=$(cd "$here/../.." && pwd)
old= desktop= scratch=$source_tree/build-bench-web
while [ $# -gt 0 ]; do
  case $1 in
    --old) old=$(cd "$2" && pwd); shift 2 ;;
    --desktop) desktop=$(cd "$2" && pwd); shift 2 ;;
    --) shift; break ;;
    *) scratch=$1; shift ;;
  esac
done
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
extra=()
if [ -n "$old" ]; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  emcmake cmake -S "$old" -B "$scratch/old" -DSKIAFOTO_CORE_ONLY=ON -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=Release >"$scratch/old-configure.log" 2>&1 ||
    { cat "$scratch/old-configure.log"; exit 1; }
  cmake --build "$scratch/old" -j 2 --target web >"$scratch/old-build.log" 2>&1 ||
    { tail -40 "$scratch/old-build.log"; exit 1; }
  extra+=(--old "$scratch/old/site")
fi
if [ -n "$desktop" ]; then
  [ -x "$desktop/bench/bench_scene" ] || { echo "no bench_scene in $desktop/bench"; exit 1; }
  extra+=(--desktop "$desktop/bench/bench_scene")
fi
bash "$source_tree/tests/browser/browser_test.sh" "$source_tree" "$scratch" \
  "$here/page_bench.mjs" "${extra[@]}" "$@"
