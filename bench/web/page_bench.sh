#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# page_bench.sh [<scratch folder>]: the browser edition's speed in Debian's Chromium, at device
# pixel ratios 1 and 2 (page_bench.mjs). Builds the site with Emscripten into the scratch folder
# (build-bench-web/ by default) and serves it as the browser test does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_tree=$(cd "$here/../.." && pwd)
scratch=${1:-$source_tree/build-bench-web}
for dpr in 1 2; do
  bash "$source_tree/tests/browser/browser_test.sh" "$source_tree" "$scratch" \
    "$here/page_bench.mjs" --dpr "$dpr"
done
