# Shared by the build and run scripts.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TORVA_BUILD_DIR:-$root/build}
jobs=$(nproc)

configure_and_build() {  # NAME [cmake args...]
  local name=$1; shift
  local log="$build/$name.log"
  mkdir -p "$build"
  echo "Building $name"
  if ! { cmake -S "$root" -B "$build/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
         cmake --build "$build/$name" -j "$jobs"; } >"$log" 2>&1; then
    cat "$log"
    echo "Build of $name failed."
    exit 1
  fi
  grep -E "warning:" "$log" | sort -u || true
}

build_windows() {  # x86_64 | i686
  configure_and_build "$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$1-w64-mingw32.cmake"
}

start_display() {
  export DISPLAY=${TORVA_DISPLAY:-:97}
  local number=${DISPLAY#:}
  local socket=/tmp/.X11-unix/X$number
  # A socket left by a server that has gone would make every window fail.
  if [ -S "$socket" ] && ! pgrep -f "Xvfb $DISPLAY " >/dev/null; then
    rm -f "$socket" "/tmp/.X$number-lock"
  fi
  if [ ! -S "$socket" ]; then
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done
  fi
}
