#!/usr/bin/env bash
# sameops.sh <source tree> <scratch folder> <native skiafoto-scriptrun>: builds skiafoto-scriptrun
# for WebAssembly with Emscripten, runs it under Node and compares what it writes with the native
# program's. Skipped (77) where Emscripten or Node is missing.
set -euo pipefail
source_tree=$1 scratch=$2 native=$3
command -v emcmake >/dev/null && command -v node >/dev/null || { echo "SKIP: no Emscripten or Node"; exit 77; }
# Node from outside Debian does not look in Debian's module folder, where Emscripten's modules are.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$scratch"
emcmake cmake -S "$source_tree" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release \
  -DSKIAFOTO_CORE_ONLY=ON -DBUILD_TESTING=OFF >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log"; exit 1; }
cmake --build "$scratch/build" -j 2 --target skiafoto-scriptrun >"$scratch/build.log" 2>&1 ||
  { tail -40 "$scratch/build.log"; exit 1; }
"$native" >"$scratch/native.txt"
# The loader that Emscripten writes fetches the .wasm with fetch() where there is one, which
# Node refuses for a file.
node_fetch=--no-experimental-fetch
node $node_fetch -e '' 2>/dev/null || node_fetch=
node $node_fetch "$scratch/build/web/skiafoto-scriptrun.js" >"$scratch/wasm.txt"
node "$(dirname "$0")/compare_ops.mjs" "$scratch/native.txt" "$scratch/wasm.txt"
