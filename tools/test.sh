#!/usr/bin/env bash
# Builds everything and runs every test twice: once in the normal optimised
# build (build/), once built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/). Any failing test or any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

cmake -S . -B build -DHEW_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --no-tests=error --output-on-failure -j "$jobs"
# The problem set itself is proven on every change: every test valid, every
# solver's expected verdicts held, a time limit inferred for every problem.
./build/bin/problemset check

cmake -S . -B build-sanitize -DHEW_SANITIZE=ON -DHEW_WERROR=ON
cmake --build build-sanitize -j "$jobs"
reports="$PWD/build-sanitize/sanitizer-reports"
rm -rf "$reports" && mkdir -p "$reports"
# Every process (solvers run by the judge included) logs its reports to files,
# so a report is seen even when a test captured the program's stderr.
export ASAN_OPTIONS="log_path=$reports/asan:exitcode=86:detect_leaks=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:exitcode=86:print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j "$jobs"
if [ -n "$(ls -A "$reports")" ]; then
  echo "sanitizer reports:" >&2
  cat "$reports"/* >&2
  exit 1
fi
# Every program exported as one source file, compiled alone, and replayed
# against the CMake build on a sample of runs.
bash export/check_exports.sh build
# Every problem written as an uploadable package, and each package proven
# with only what is inside it.
./build/bin/problemset package
for package in build/problemset/packages/*/; do
  ./build/bin/problemset check --package "$package"
done
# Every input path fuzzed briefly: each seed corpus replayed, each target a few seconds.
bash fuzz/run.sh
echo "all tests passed, plain and under the sanitizers; packages and fuzz targets proven"
