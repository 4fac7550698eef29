#!/usr/bin/env bash
# browser_test.sh <source tree> <scratch folder> [<script> [<its options>…]]: builds the site with
# Emscripten into the scratch folder, serves it on a free port, installs playwright-core and
# puppeteer-core from the lock file beside this script (once) and drives Debian's Chromium through
# the page with browser_test.mjs (and Debian's Firefox ESR on a phone's page, where it is
# installed), or with the script given (the page's benchmark). Skipped (77) where Chromium, Node,
# npm or Emscripten is missing or npm cannot reach its registry.
set -euo pipefail
source_tree=$(cd "$1" && pwd) scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
script=${3:-$here/browser_test.mjs}
shift $(( $# < 3 ? $# : 3 ))
for tool in chromium node npm emcmake em++ python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
# playwright-core needs Node 20 or later; Debian 12's own Node is 18.
node_major=$(node -p 'process.versions.node.split(".")[0]')
[ "$node_major" -ge 20 ] || { echo "SKIP: Node $node_major is older than playwright-core needs (20)"; exit 77; }
# Debian's chromium package, not a browser of playwright's own.
chromium=$(command -v chromium)
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

# The site, as ./run.sh --web builds it. Node from outside Debian does not look in Debian's
# module folder, where Emscripten's modules are.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$source_tree" -B "$scratch/build" -DSKIAFOTO_CORE_ONLY=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=Release >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log"; exit 1; }
cmake --build "$scratch/build" -j 2 --target web >"$scratch/build.log" 2>&1 ||
  { tail -40 "$scratch/build.log"; exit 1; }

# playwright-core as the lock file pins it, without a browser of its own; installed again only
# when the lock file changes.
npm_dir=$scratch/npm
mkdir -p "$npm_dir"
if ! cmp -s "$here/package-lock.json" "$npm_dir/package-lock.json" ||
   [ ! -f "$npm_dir/node_modules/playwright-core/package.json" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$npm_dir/"
  if ! (cd "$npm_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit \
          --no-fund --fetch-retries=1 --fetch-timeout=30000) >"$scratch/npm.log" 2>&1; then
    # An unreachable registry skips; any other failure of npm fails.
    if grep -Eq 'ENOTFOUND|EAI_AGAIN|ECONNREFUSED|ECONNRESET|ETIMEDOUT|ENETUNREACH|EHOSTUNREACH|ERR_SOCKET_TIMEOUT|npm error network' \
         "$scratch/npm.log"; then
      tail -5 "$scratch/npm.log"
      echo "SKIP: npm cannot reach its registry"
      exit 77
    fi
    cat "$scratch/npm.log"
    rm -f "$npm_dir/package-lock.json"
    exit 1
  fi
fi

# The site on a free port the server picks and prints.
server_log=$scratch/server.log
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$scratch/build/site" >"$server_log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
port=
for _ in $(seq 100); do
  port=$(sed -n 's/.* port \([0-9][0-9]*\).*/\1/p' "$server_log" | head -1)
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$server_log"; exit 1; }
  sleep 0.1
done
[ -n "$port" ] || { echo "the web server did not start"; cat "$server_log"; exit 1; }

# Debian's Firefox ESR, where it is installed, for the phone's page in a second browser.
firefox=()
if [ "$script" = "$here/browser_test.mjs" ] && command -v firefox-esr >/dev/null; then
  firefox=(--firefox "$(command -v firefox-esr)")
fi
node "$script" --url "http://127.0.0.1:$port/" --chromium "$chromium" --modules "$npm_dir" \
  --source "$source_tree" --site "$scratch/build/site" --out "$scratch/out" "${firefox[@]}" "$@"
