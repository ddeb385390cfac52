#!/usr/bin/env bash
# Benchmark of the batch solvers against their floors: a floor reads the same
# tokens the same way as its solver and does nothing else. Builds what it
# needs in build/, writes its inputs (always the same bytes) to
# build/bench-inputs/, and prints per program the median wall and CPU time of
# several runs and the peak resident memory, next to the floor's.
#
#   bash bench/run_batch.sh [RUNS]     (default 7 runs per program)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

cmake -S . -B build -DHEW_SANITIZE=OFF >/dev/null
available=$(cmake --build build --target help | sed -n 's/^\.\.\. \([A-Za-z0-9_]*\).*/\1/p')
has_target() { grep -qx "$1" <<<"$available"; }

# program, input kind, floor program
rows=(
  "sigilcensus sigil_mixed floor_one_word"
  "sigilcensus sigil_distinct floor_one_word"
  "wheelrank wheel floor_word_list"
  "wheelrank wheel floor_word_table"
  "tilecheck_trie tile_short floor_tile_input"
  "tilecheck_hash tile_short floor_tile_input"
  "tilecheck_trie tile floor_tile_input"
  "tilecheck_hash tile floor_tile_input"
  "rangeseek_1 range floor_three_numbers"
)

targets=(bench_make_input bench_measure)
for row in "${rows[@]}"; do
  read -r program _ floor <<<"$row"
  has_target "$program" && targets+=("$program" "$floor")
done
cmake --build build -j2 --target "${targets[@]}" >/dev/null

bin=build/bin
inputs=build/bench-inputs
mkdir -p "$inputs"
for kind in sigil_mixed sigil_distinct wheel tile tile_short range; do
  [ -s "$inputs/$kind.txt" ] || "$bin/bench_make_input" "$kind" >"$inputs/$kind.txt"
done

printf '%-15s %-15s %9s %9s %9s | %-20s %9s %9s %9s | %9s\n' \
  program input wall_ms cpu_ms peak_KB floor wall_ms cpu_ms peak_KB cpu_ratio
for row in "${rows[@]}"; do
  read -r program kind floor <<<"$row"
  if ! has_target "$program"; then
    printf '%-15s %-15s (not built on this branch)\n' "$program" "$kind"
    continue
  fi
  read -r p_wall p_cpu p_kb < <("$bin/bench_measure" "$runs" "$inputs/$kind.txt" "$bin/$program")
  read -r f_wall f_cpu f_kb < <("$bin/bench_measure" "$runs" "$inputs/$kind.txt" "$bin/$floor")
  ratio=$(awk -v p="$p_cpu" -v f="$f_cpu" 'BEGIN { if (f > 0) printf "%.2f", p / f; else print "-" }')
  printf '%-15s %-15s %9s %9s %9s | %-20s %9s %9s %9s | %9s\n' \
    "$program" "$kind" "$p_wall" "$p_cpu" "$p_kb" "$floor" "$f_wall" "$f_cpu" "$f_kb" "$ratio"
done
