#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's usage and version need no display: with no X server, no Wayland compositor and
# no Qt platform chosen, `--help`, `-h`, `--version` and `--lang el --help` end at once with
# status 0 and their text on the standard output, nothing on the standard error.
#
# Names in this file: none transliterated.
#
# Usage: without_display.sh <path of the skiafoto program> <the version it must print>
set -u
program=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# answers <expected text on the standard output> <arguments...>
answers() {
  local expected=$1 status
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE LC_ALL=C.UTF-8 \
    XDG_RUNTIME_DIR="$scratch" "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
  status=$?
  if [ $status -ne 0 ]; then
    echo "FAIL: skiafoto $*: exit status $status"
    sed 's/^/  stderr: /' "$scratch/err"
    failures=$((failures + 1))
  elif ! grep -qxF -- "$expected" "$scratch/out"; then
    echo "FAIL: skiafoto $*: no line '$expected' on the standard output:"
    sed 's/^/  stdout: /' "$scratch/out"
    failures=$((failures + 1))
  elif [ -s "$scratch/err" ]; then
    echo "FAIL: skiafoto $*: the standard error says:"
    sed 's/^/  stderr: /' "$scratch/err"
    failures=$((failures + 1))
  else
    echo "ok: skiafoto $*"
  fi
}

usage='Usage: skiafoto [--lang en|el] [--site URL] [--help] [--version] [SCENE.skiafoto]'
answers "$usage" --help
answers "$usage" -h
answers "$usage" --lang en --help
answers 'Χρήση: skiafoto [--lang en|el] [--site URL] [--help] [--version] [ΣΚΗΝΗ.skiafoto]' --lang el --help
answers "skiafoto $version" --version

if [ $failures -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all checks passed"
