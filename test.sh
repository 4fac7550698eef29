#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every test headless; then the same suite
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
skiafoto_setup
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'rm -rf "$runtime"' EXIT

skiafoto_build build Release
ctest --test-dir build --output-on-failure -j2 --timeout 600

if [ "${SKIAFOTO_SKIP_SANITIZERS:-0}" != 1 ]; then
  skiafoto_build build-asan Debug -DSKIAFOTO_SANITIZE=ON
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j2 --timeout 900
fi
