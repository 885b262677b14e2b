# Shared by the scripts in this folder: installs what the build needs and builds.
# Source it; do not run it.

repo_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }
ROOT=$(repo_root)

# Debian packages the build, the tests and the screenshots need: lupdate and lrelease for the
# translations (qt6-l10n-tools, found by CMake through qt6-tools-dev), the validators of the
# desktop files, dpkg-dev for the package's dependencies, ccache to compile nothing twice, mold
# to link the test programs in a fifth of the time, ninja to keep both cores compiling.
BASE_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
               nlohmann-json3-dev libcli11-dev fonts-wqy-microhei poppler-utils
               qt6-tools-dev qt6-l10n-tools qt6-translations-l10n desktop-file-utils appstream dpkg-dev
               ccache mold ninja-build)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs each named package that is not installed yet.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

# Compiled objects are kept by ccache when it is installed: a build folder compiles what another
# one already compiled with the same flags (the Qt-free build after the plain one), and a second
# run compiles only what changed. Paths are taken relative to the checkout, so folders and clones
# share the cache; files compiled with a precompiled header are kept too. The include files are
# taken from the compiler's dependency list (depend mode): a first build pays nothing for running
# the preprocessor a second time.
export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1
compiler_cache() { command -v ccache >/dev/null && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; true; }

# The options that link Linux programs with mold when it is installed (the Windows leg keeps the
# cross linker).
fast_linker() { command -v mold >/dev/null && echo "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold"; true; }

# Ninja when it is installed: make left a core idle at the end of each of the many targets.
generator() { if command -v ninja >/dev/null; then echo Ninja; else echo "Unix Makefiles"; fi; }

# configure BUILD_DIR [cmake options...]
configure() {
  local dir=$1; shift
  local wanted; wanted=$(generator)
  # A folder made by the other generator is made afresh: CMake will not switch one.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$wanted" "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  cmake -S "$ROOT" -B "$dir" -G "$wanted" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" $(compiler_cache) "$@" >/dev/null
}

# build BUILD_DIR [targets...]
build() {
  local dir=$1; shift
  cmake --build "$dir" -j "$(jobs)" ${1:+--target "$@"}
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
  configure "$@"
  build "$1"
}

# run_under_wine PREFIX COMMAND...: runs COMMAND with Windows programs going through wine in the
# wine folder PREFIX, made ready first and served by one wine server for the whole command:
# suites started side by side on a prefix that is still being set up can fail to reach it.
run_under_wine() {
  local prefix=$1; shift
  export WINEPREFIX=$prefix WINEDEBUG=-all
  mkdir -p "$prefix"
  wineserver --persistent
  wineboot --init >/dev/null 2>&1 || true
  local code=0
  "$@" || code=$?
  wineserver --kill || true
  wineserver --wait || true
  return "$code"
}
