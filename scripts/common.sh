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

build_windows() {  # x86_64 | i686 [cmake args...]
  configure_and_build "$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$1-w64-mingw32.cmake" "${@:2}"
}
