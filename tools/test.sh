#!/usr/bin/env bash
# Builds everything and runs every test twice: once in the normal optimised
# build (build/), once built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/). Any failing test or any sanitizer report fails the run.
# Ends with a table of its steps and their wall times.
#
#   bash tools/test.sh           every step (what CI runs)
#   bash tools/test.sh --quick   the plain build, CTest and the check only
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: bash tools/test.sh [--quick]" >&2; exit 2 ;;
esac
jobs=$(nproc)

# step NAME COMMAND...: runs one step and records its wall time; the table is
# printed however the run ends, so a failure shows how far it got.
step_names=()
step_times=()
current_step=
# Milliseconds since the epoch, in shell arithmetic only.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
started=$(now_ms)
step() {
  local name="$1" t0 t1
  shift
  current_step="$name"
  echo "== $name" >&2
  t0=$(now_ms)
  "$@"
  t1=$(now_ms)
  step_names+=("$name")
  step_times+=("$((t1 - t0))")
  current_step=""
}
# seconds MS: "  123.4 s"
seconds() { printf '%7d.%d s' $(( $1 / 1000 )) $(( $1 % 1000 / 100 )); }
print_steps() {
  local status=$? i total
  total=$(( $(now_ms) - started ))
  echo
  printf '%-34s %10s\n' "step" "wall time"
  for i in "${!step_names[@]}"; do
    printf '%-34s %s\n' "${step_names[$i]}" "$(seconds "${step_times[$i]}")"
  done
  if [ "$status" -ne 0 ]; then
    if [ -n "$current_step" ]; then printf '%-34s %s\n' "$current_step" "FAILED"; else echo "(failed after the steps above)"; fi
  fi
  printf '%-34s %s\n' "total" "$(seconds "$total")"
}
trap print_steps EXIT

# Every language of the languages table: the tests build and run a program
# in each, and check packages written in several.
step "setup" bash tools/setup.sh --languages
# New build trees use Ninja when it is there (a tree already configured keeps
# its generator): it schedules the build's several hundred targets with much
# less overhead than make.
command -v ninja >/dev/null && export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
# Every `problemset` run below, the tests' in both trees included, shares one
# cache of the programs it compiles: the sanitizer tree's tests compile the
# same sources as the plain tree's, and each is compiled once.
export PROBLEMSET_COMPILE_CACHE="$PWD/build/compile-cache"
step "configure" cmake -S . -B build -DHEW_WERROR=ON
step "build" cmake --build build -j "$jobs"
# One test more than cores: the plain suites spend part of their time waiting
# (on wall-clock limits of programs that hang, on pipes), and the extra test
# keeps both cores busy then (measured: 168 s at 2, 144 s at 3, 158 s at 4).
# The sanitized suites below are busy throughout and run one per core.
step "ctest" ctest --test-dir build --no-tests=error --output-on-failure -j "$((jobs + 1))"
# The problem set itself is proven on every change: every test valid, every
# solver's expected verdicts held, a time limit inferred for every problem.
step "problemset check" ./build/bin/problemset check
if [ "$quick" -eq 1 ]; then
  echo "quick run passed: plain build, tests and the check (not the sanitizers, exports, packages or fuzzing)"
  exit 0
fi

# One clang tree serves the sanitizer tests and the fuzz targets: clang
# builds the sanitized code several times faster than g++, and the fuzz
# targets then link the libraries this tree builds anyway.
step "configure (sanitizers)" cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER="$(command -v clang++)" -DHEW_SANITIZE=ON -DHEW_FUZZ=ON -DHEW_WERROR=ON
step "build (sanitizers)" cmake --build build-sanitize -j "$jobs"
reports="$PWD/build-sanitize/sanitizer-reports"
rm -rf "$reports" && mkdir -p "$reports"
# Every process (solvers run by the judge included) logs its reports to files,
# so a report is seen even when a test captured the program's stderr.
export ASAN_OPTIONS="log_path=$reports/asan:exitcode=86:detect_leaks=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:exitcode=86:print_stacktrace=1:halt_on_error=1"
# Every process of the run maps its zero-filled data in one call as it
# starts, so that LeakSanitizer's scan of it at exit takes no page fault per
# page (tests/support/populate_zero_pages.cpp): a short sanitized program then
# costs about a quarter less. The scan and what it finds do not change.
step "ctest (sanitizers)" env LD_PRELOAD="$PWD/build-sanitize/lib/libpopulate_zero_pages.so" \
  ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j "$jobs"
unset ASAN_OPTIONS UBSAN_OPTIONS
if [ -n "$(ls -A "$reports")" ]; then
  echo "sanitizer reports:" >&2
  cat "$reports"/* >&2
  exit 1
fi
# Every program exported as one source file, compiled alone, and replayed
# against the CMake build on a sample of runs.
step "exports" bash export/check_exports.sh build
# Every problem written as an uploadable package. Each is proven once, as it
# is written, with only what is inside it (the same proof as
# `problemset check --package`, which the package tests run on their own
# fixtures): proving them again here would repeat every run.
step "packages" ./build/bin/problemset package
# The test strength measure keeps working: a small sample of one problem's
# mutants (the whole set's figures are in bench/README.md; they take many minutes).
step "mutants (triplan, 8 of them)" ./build/bin/problemset mutants triplan --max 8 --jobs "$jobs"
# Every input path fuzzed briefly: each seed corpus replayed, each target a few seconds.
step "fuzz" env FUZZ_BUILD=build-sanitize bash fuzz/run.sh
echo "all tests passed, plain and under the sanitizers; packages and fuzz targets proven"
