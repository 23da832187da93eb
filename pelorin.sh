#!/usr/bin/env bash
# Set-up, build and run for Pelorin on a Debian machine.
#   ./pelorin.sh demo [FOLDER]
#                       install what is missing, build, run the demo session,
#                       which writes its files into FOLDER (build/demo)
#   ./pelorin.sh test   install what is missing, build normal and sanitizer
#                       builds, run the whole test suite in both, then the
#                       fuzzers for 20 s each
#   ./pelorin.sh build  install what is missing and build the normal build
#   ./pelorin.sh run [--install-dir DIR] SCRIPT
#   ./pelorin.sh shell [--install-dir DIR]
#                       build when needed, then run the program
#                       build/normal/host/pelorin with these arguments
#   ./pelorin.sh fuzz [SECONDS]
#                       build and run the two fuzzers (SECONDS each, 30 s)
set -euo pipefail
CALLER=$(pwd)
cd "$(dirname "$0")"
ROOT=$(pwd)

PX_PACKAGES="build-essential cmake python3 pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev libstb-dev libpng-dev libfreetype-dev fonts-dejavu-core fonts-wine libcairo2-dev libpango1.0-dev fonts-liberation poppler-utils clang libclang-rt-14-dev"
JOBS=$(nproc 2>/dev/null || echo 4)

install_packages() {
  local missing=()
  for p in $PX_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# build DIR [cmake options...]
build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPX_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

run_tests() {
  local dir=$1
  ctest --test-dir "$dir" --output-on-failure -j "$JOBS"
}

# The checks of the tree itself: the data generators' tables against the
# committed data, and each folder's includes against the README's layout.
check_tree() {
  echo "== the data generators' checks and the folders' includes"
  local check out
  for check in tools/make_devices.py tools/make_assets.py tools/make_names.py; do
    if ! out=$(python3 "$check" --check 2>&1); then
      grep -v '^note:' <<<"$out"
      return 1
    fi
  done
  python3 tools/check_includes.py
}

# The normal build with its output in a log, shown only when it fails, so
# that what the program prints stands alone.
build_quietly() {
  local log=build/normal-build.log
  mkdir -p build
  if ! build build/normal >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    return 1
  fi
}

# The fuzzers, each run for SECONDS (default 30) in a clang build of their
# own, built for speed: the configuration load, seeded with the saved
# configurations kept in the repository, and the device description loader,
# seeded with the bundled documents and given a dictionary of their element
# and attribute names. New inputs go to corpus folders in the build, never
# into the repository. Then the sanitizer build replays each corpus, seeds
# included, under the address and undefined-behaviour sanitizers. A fault
# found ends the script with a failure.
fuzz() {
  local dir=build/fuzz seconds=${1:-30}
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPX_FUZZ=ON -DPX_SANITIZE=OFF \
    -DCMAKE_CXX_FLAGS= >/dev/null
  cmake --build "$dir" -j "$JOBS" --target reposload_fuzz xmlcontainer_fuzz
  mkdir -p "$dir/corpus/reposload" "$dir/corpus/xmlcontainer"
  grep -ohE '<[A-Za-z_][A-Za-z0-9_]*|[A-Za-z_][A-Za-z0-9_]*="' data/install/dlls/XML/*.xml | sort -u |
    sed 's/"/\\"/g; s/.*/"&"/' >"$dir/xmlcontainer.dict"
  echo "== configuration load, $seconds s"
  "$dir/fuzz/reposload_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    "$dir/corpus/reposload" shell/testdata/reposload_corpus
  echo "== device description, $seconds s"
  "$dir/fuzz/xmlcontainer_fuzz" -max_total_time="$seconds" -print_final_stats=1 -dict="$dir/xmlcontainer.dict" \
    "$dir/corpus/xmlcontainer" data/install/dlls/XML
  cmake -S "$ROOT" -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPX_WERROR=ON -DPX_SANITIZE=ON >/dev/null
  cmake --build build/asan -j "$JOBS" --target reposload_replay xmlcontainer_replay
  replay reposload shell/testdata/reposload_corpus
  replay xmlcontainer data/install/dlls/XML
}

# demo FOLDER: plays the demo session in FOLDER, where the files it writes
# land.
demo() {
  mkdir -p "$1"
  local dir
  dir=$(cd "$1" && pwd)
  echo "The demo writes its files into $dir"
  (cd "$dir" && "$ROOT/build/normal/host/pelorin" run "$ROOT/data/demo/session.pxs")
}

# replay NAME SEEDS: the fuzz corpus NAME and its seeds, run by the
# sanitizer build's replay program; the output is kept in a log and shown
# when it fails.
replay() {
  local name=$1 program=build/asan/fuzz/${1}_replay seeds=$2
  local log=build/fuzz/${name}_replay.log
  echo "== $name corpus in the sanitizer build"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$ROOT/cmake/lsan.supp \
    "$program" "build/fuzz/corpus/$name" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log"
    return 1
  fi
  tail -n 1 "$log"
}

cmd=${1:-}
case "$cmd" in
  build)
    install_packages
    build build/normal
    ;;
  demo)
    install_packages
    build build/normal
    demo "${2:-build/demo}"
    ;;
  run | shell)
    install_packages >&2
    build_quietly
    cd "$CALLER"
    exec "$ROOT/build/normal/host/pelorin" "$@"
    ;;
  test)
    install_packages
    check_tree
    build build/normal
    run_tests build/normal
    build build/asan -DPX_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build/asan
    fuzz 20
    ;;
  fuzz)
    install_packages
    fuzz "${2:-30}"
    ;;
  *)
    echo "usage: ./pelorin.sh demo [FOLDER] | run [--install-dir DIR] SCRIPT | shell [--install-dir DIR] | test | build | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
