#!/usr/bin/env bash
# Installs what is missing, builds in Release with warnings as errors (the "ci" preset, in
# build-ci/) and runs every test headless, each benchmark once included; then the core alone,
# built and tested as where Qt is not installed (build-core/); then the whole suite again in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (the "asan" preset).
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
skiafoto_setup
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'rm -rf "$runtime"' EXIT

cmake --preset ci >/dev/null
cmake --build --preset ci -j 2
ctest --preset ci -j 2 --timeout 600

# The core needs no toolkit: CMake is kept from finding Qt, which this machine has.
cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARNINGS_AS_ERRORS=ON \
  -DSKIAFOTO_CORE_ONLY=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli >/dev/null
cmake --build build-core -j 2
ctest --test-dir build-core -j 2 --timeout 600

if [ "${SKIAFOTO_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j 2
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --preset asan -j 2 --timeout 900
fi
