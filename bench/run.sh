#!/usr/bin/env bash
# The benchmark of the whole set, in one run: every figure beside a floor
# measured in the same run, as a ratio against its target. It builds every
# program in Release (build/release, tests left out), runs the sections below
# one after another and prints one Markdown report, also written to
# build/benchmark/report.md. Not part of the test command: it takes about twenty
# minutes on a 2-core machine, the build included, and its figures depend on
# the machine.
#
#   bash bench/run.sh [RUNS]      (runs per figure, default 7; medians are reported)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
case $runs in '' | *[!0-9]* | 0) echo "usage: bash bench/run.sh [RUNS]" >&2; exit 2 ;; esac

bash tools/setup.sh
release=build/release
cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHEW_SANITIZE=OFF >/dev/null
if ! cmake --build "$release" -j "$(nproc)" >build/release-build.log 2>&1; then
  tail -n 40 build/release-build.log >&2
  echo "bench: the Release build failed (whole log: build/release-build.log)" >&2
  exit 1
fi

export BENCH_BIN=$PWD/$release/bin
export BENCH_OUT=$PWD/build/benchmark
export BENCH_RUNS=$runs
mkdir -p "$BENCH_OUT"
rm -f "$BENCH_OUT/summary.rows"
: >"$BENCH_OUT/summary.rows"

load() { cut -d' ' -f1-3 /proc/loadavg; }
load_before=$(load)
started=$(date +%s)
# Order: the cheapest and most load-sensitive first.
sections=(roundtrip generators batch messages check)
failed=()
for section in "${sections[@]}"; do
  echo "bench: $section ..." >&2
  if ! bash "bench/$section.sh" run >"$BENCH_OUT/section-$section.md"; then
    failed+=("$section")
    echo "bench: section $section FAILED (its output: $BENCH_OUT/section-$section.md)" >&2
  fi
done
load_after=$(load)
minutes=$(( ($(date +%s) - started + 30) / 60 ))

report=$BENCH_OUT/report.md
{
  echo "# Benchmark"
  echo
  echo "- When: $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)$(git diff --quiet HEAD 2>/dev/null || echo ' (with local changes)')"
  echo "- Machine: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1), $(nproc) cores, $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo), Linux $(uname -r), $(g++ --version | head -n1)"
  echo "- Load average (1, 5, 15 min): $load_before before, $load_after after; $minutes min in all; $runs runs per figure, medians"
  echo
  echo "## Summary"
  echo
  echo "Ratio = figure / floor, lower is better: times for the speed figures (each floor measured in the same run as its figure), messages for the cost-model rows (the floor is the model's prediction)."
  echo
  echo "| Figure | Measured | Floor | Ratio | Target | Result |"
  echo "|---|---|---|---|---|---|"
  cat "$BENCH_OUT/summary.rows"
  for section in "${sections[@]}"; do
    echo
    cat "$BENCH_OUT/section-$section.md"
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo
    echo "**Sections that failed:** ${failed[*]}"
  fi
} >"$report"
cat "$report"
echo >&2
echo "bench: report written to $report" >&2
[ ${#failed[@]} -eq 0 ]
