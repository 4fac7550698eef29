# Shared by run.sh and test.sh: installs the Debian packages the build needs, when missing,
# and configures and builds one tree.
# qt6-tools-dev and qt6-l10n-tools: lupdate and lrelease for the Greek translation.
# pkg-config and libxcb1-dev: the build asks an X11 window manager for its frames; xvfb, openbox,
# icewm and fluxbox (window managers with a task bar; fluxbox reports frames late), twm (one
# without the freedesktop hints), awesome (a tiling one that tells no work area) and
# matchbox-window-manager (every window on all of the screen), xdotool, x11-utils and
# imagemagick: the test that runs the program under window managers and bench/desktop_timing.sh;
# dbus-daemon and at-spi2-core: the accessibility test on a desktop accessibility bus;
# emscripten (with Node): the core built for WebAssembly, for the browser;
# chromium: the browser the web-browser test drives the page in (npm, which fetches its driver,
# comes with Node).
skiafoto_packages=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev libgtest-dev libbenchmark-dev
  fonts-dejavu-core xvfb openbox icewm fluxbox twm awesome matchbox-window-manager xdotool x11-utils
  imagemagick dbus-daemon at-spi2-core
  emscripten chromium)

skiafoto_setup() {
  local missing=()
  for p in "${skiafoto_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    # Another apt-get (an unattended upgrade, a second terminal) may hold the package locks: wait
    # for it rather than fail.
    local wait=(-o DPkg::Lock::Timeout=900)
    local tries=0
    until $sudo apt-get "${wait[@]}" update -qq; do
      tries=$((tries + 1))
      [ $tries -ge 30 ] && { echo "apt-get update keeps failing" >&2; return 1; }
      echo "Waiting for the package lists (another apt-get may hold them)..." >&2
      sleep 20
    done
    DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait[@]}" install -y -qq "${missing[@]}" >/dev/null
  fi
}

# skiafoto_build <dir> <build type> <target> [extra cmake arguments]: configures one tree and
# builds one target of it (and what that target needs), not the tests.
skiafoto_build() {
  local dir=$1 type=$2 target=$3
  shift 3
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" -j2 --target "$target"
}
