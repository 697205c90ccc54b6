#!/usr/bin/env bash
# Cross-builds the program and its tests for Windows into build-windows/ (BUILD_DIR
# overrides) and runs the tests under Wine. Libraries the distribution has no mingw build
# of are built here from its own source packages, fetched with apt-get source into the
# build folder; nothing third-party is kept in the tree. Extra arguments go to ctest
# (--no-tests skips the run).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=$(realpath -m "${BUILD_DIR:-build-windows}")
JOBS=$(nproc)
SOURCES=$BUILD_DIR/sources
DEPS=$BUILD_DIR/deps
TRIPLE=x86_64-w64-mingw32

# The source packages, pinned: the security archive may no longer serve an older
# update's source once a newer one is out, so each is named by the version it serves.
SOURCE_PACKAGES=(brotli/bookworm libpng1.6=1.6.39-2+deb12u5 cpp-httplib=0.11.4+ds-1+deb12u1 sqlite3=3.40.1-2+deb12u2)
# The cross tools, Wine to run the tests, and what the dependencies' builds need.
CROSS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev wine64 dpkg-dev zip googletest zxing-cpp-tools tcl)

scripts/setup.sh

# deb-src lines for the suites the machine already installs from.
enable_source_packages() {
  local list=/etc/apt/sources.list.d/qm73-deb-src.sources
  [ -f "$list" ] && return
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' |
    $SUDO tee "$list" >/dev/null
  $SUDO apt-get update -qq
}

fetch_sources() {
  mkdir -p "$SOURCES"
  for source_package in "${SOURCE_PACKAGES[@]}"; do
    local name=${source_package%%[=/]*}
    ls -d "$SOURCES/$name"-[0-9]*/ >/dev/null 2>&1 && continue
    (cd "$SOURCES" && apt-get source -qq "$source_package")
  done
}

source_dir() { ls -d "$SOURCES/$1"-[0-9]*/ | head -n1; }

cmake_cross() {
  cmake -S "$1" -B "$2" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DQM73_WINDOWS_DEPS="$DEPS" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$DEPS" "${@:3}" >/dev/null
  cmake --build "$2" -j"$JOBS" >/dev/null
  cmake --install "$2" >/dev/null
}

# pkg-config files for the static libraries, with everything they need to link.
write_pkg_config() {
  local dir=$DEPS/lib/pkgconfig
  mkdir -p "$dir"
  printf 'Name: %s\nDescription: %s\nVersion: %s\nCflags: -I%s\nLibs: %s\n' "$@" >"$dir/$1.pc"
}

# SQLite's source package is its full tree: the one-file form its build compiles is made
# natively first (its generator is a Tcl script), then compiled with mingw into a static
# library, thread-safe as the distribution's is.
build_sqlite() {
  local source build=$BUILD_DIR/deps-build/sqlite3
  source=$(source_dir sqlite3)
  mkdir -p "$build" "$DEPS/lib" "$DEPS/include"
  (cd "$build" && "$source/configure" --disable-tcl >/dev/null && make sqlite3.c sqlite3.h >/dev/null)
  "$TRIPLE-gcc-posix" -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  "$TRIPLE-ar" rcs "$DEPS/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$DEPS/include/"
}

# The libraries are built again whenever the pinned source packages change.
build_dependencies() {
  local stamp="${SOURCE_PACKAGES[*]}"
  [ "$(cat "$DEPS/.built" 2>/dev/null)" = "$stamp" ] && return
  rm -rf "$DEPS" "$BUILD_DIR/deps-build"
  cmake_cross /usr/src/googletest "$BUILD_DIR/deps-build/googletest" -Dgtest_disable_pthreads=OFF
  cmake_cross "$(source_dir brotli)" "$BUILD_DIR/deps-build/brotli" -DBROTLI_DISABLE_TESTS=ON
  cmake_cross "$(source_dir libpng1.6)" "$BUILD_DIR/deps-build/libpng" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
  build_sqlite
  # The JSON library is headers only: the distribution's own, beside the rest.
  mkdir -p "$DEPS/include" "$DEPS/share/cmake"
  cp -r /usr/include/nlohmann "$DEPS/include/"
  cp -r /usr/share/cmake/nlohmann_json "$DEPS/share/cmake/"
  local libs="-L$DEPS/lib -L/usr/$TRIPLE/lib"
  write_pkg_config libbrotlidec "Brotli decoder" 1.0.9 "$DEPS/include" "$libs -lbrotlidec-static -lbrotlicommon-static"
  write_pkg_config libbrotlienc "Brotli encoder" 1.0.9 "$DEPS/include" "$libs -lbrotlienc-static -lbrotlicommon-static"
  write_pkg_config libpng "PNG" 1.6.39 "$DEPS/include" "$libs -lpng16 -lz"
  write_pkg_config cpp-httplib "HTTP server and client, headers only" 0.11.4 "$(source_dir cpp-httplib)" "$libs -lws2_32"
  write_pkg_config sqlite3 "SQLite" 3.40.1 "$DEPS/include" "$libs -lsqlite3"
  echo "$stamp" >"$DEPS/.built"
}

source scripts/lib/install_missing.sh
install_missing_packages "${CROSS_PACKAGES[@]}"
enable_source_packages
fetch_sources
build_dependencies

# A Wine prefix of the build's own; console programs need no display. Debian's wine64
# package puts its loader outside PATH.
export WINEPREFIX=$BUILD_DIR/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINE64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -d "$WINEPREFIX" ] || "$WINE64" wineboot --init >/dev/null 2>&1

werror=OFF
[ -n "${CI:-}" ] && werror=ON
PKG_CONFIG_LIBDIR=$DEPS/lib/pkgconfig cmake -S . -B "$BUILD_DIR/qm73" \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" -DQM73_WINDOWS_DEPS="$DEPS" \
  -DQM73_WARNINGS_AS_ERRORS="$werror" -DQM73_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR/qm73" -j"$JOBS"

# What a counter's PC needs: the program and its settings tool, each one file.
rm -f "$BUILD_DIR/qm73-dealer-windows.zip"
zip -j -q "$BUILD_DIR/qm73-dealer-windows.zip" "$BUILD_DIR/qm73/src/qm73-dealer.exe" \
  "$BUILD_DIR/qm73/tools/settings/qm73-dealer-settings.exe"
echo "Windows program: $BUILD_DIR/qm73-dealer-windows.zip"

[ "${1:-}" = "--no-tests" ] && exit 0
# One Wine server for the whole run, ended with it: every test is a Wine process of its
# own, and without a server kept running each start costs two seconds of starting one,
# and two tests starting together race to start it.
# A server left from an earlier run of this prefix is ended first, so this one is ours.
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
"$WINESERVER" -k 2>/dev/null || true
"$WINESERVER" -w
"$WINESERVER" -p
trap '"$WINESERVER" -k 2>/dev/null || true' EXIT
# The prefix's own services start with its first program and live as long as the server.
# Started here, they hold no test's output open (ctest would wait for it to close).
"$WINE64" wineboot </dev/null >/dev/null 2>&1
# A test that fails is run once more: now and then a Wine process ends before its program
# has printed a line (a test failed so in 0.02 s with no output, and passed alone); a
# fault of the program fails both times.
ctest --test-dir "$BUILD_DIR/qm73" -j"$JOBS" --output-on-failure --repeat until-pass:2 "$@"
