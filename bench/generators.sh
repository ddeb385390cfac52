#!/usr/bin/env bash
# Benchmark section "generators": the four test generators writing a file of
# five test cases of n = 10^6 heights each, beside two floors measured in the
# same run: floor_gen_write (the same bytes from the numbers prepared
# beforehand) and floor_gen_draws (that, plus as many draws from the random
# layer as the generator makes). See bench/README.md, "Generators".
#
#   bash bench/generators.sh targets
#   BENCH_BIN=... BENCH_OUT=... [BENCH_RUNS=7] bash bench/generators.sh run
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

generators=(hewtests_bulk hewtests_mix hewtests_anti_a hewtests_anti_b)
# n h param_a param_b: n at its largest (the layout puts n items in each of
# the five test cases), h = 10^9, the largest height of the problem, which
# keeps every builder of hewtests_mix inside its domain (gen_curve needs
# n - 1 <= h, gen_logsteps draws 0 with probability about 5 / h per item).
params=(1000000 1000000000 0 0)

if [ "${1:-}" = "targets" ]; then
  printf '%s\n' "${generators[@]}" floor_gen_write floor_gen_draws gen_text_to_numbers bench_measure
  exit 0
fi
if [ "${1:-}" != "run" ]; then
  echo "usage: bash bench/generators.sh targets|run" >&2
  exit 2
fi

source "$here/lib/report.sh"
bin=${BENCH_BIN:?BENCH_BIN is not set}
out=${BENCH_OUT:?BENCH_OUT is not set}
runs=${BENCH_RUNS:-7}
inputs=$out/inputs
work=$out/generators
mkdir -p "$inputs" "$work"

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
digest() { cksum | cut -d' ' -f1,2; }

failed=0
declare -A size_of
for g in "${generators[@]}"; do
  numbers=$inputs/gen_${g}_n${params[0]}_h${params[1]}.bin
  if [ ! -s "$numbers" ]; then
    "$bin/$g" "${params[@]}" | "$bin/gen_text_to_numbers" >"$numbers.tmp"
    mv "$numbers.tmp" "$numbers"
  fi
  # Every run of this section checks that the three programs write the same
  # bytes: the floors only mean something if they do.
  made=$("$bin/$g" "${params[@]}" | digest)
  floor_1=$("$bin/floor_gen_write" <"$numbers" | digest)
  floor_2=$("$bin/floor_gen_draws" "$g" <"$numbers" | digest)
  if [ "$made" != "$floor_1" ] || [ "$made" != "$floor_2" ]; then
    echo "generators: $g and its floors write different files (cksum: $made / $floor_1 / $floor_2)" >&2
    failed=1
  fi
  size_of[$g]=${made#* }
done
[ "$failed" = 0 ] || exit 1

# Interleaved: one run of the generator, then one of each floor, RUNS times,
# so that a swing of the machine's load hits all three.
for g in "${generators[@]}"; do
  numbers=$inputs/gen_${g}_n${params[0]}_h${params[1]}.bin
  : >"$work/$g.gen"; : >"$work/$g.floor1"; : >"$work/$g.floor2"
  for ((r = 0; r < runs; ++r)); do
    "$bin/bench_measure" 1 /dev/null "$bin/$g" "${params[@]}" >>"$work/$g.gen"
    "$bin/bench_measure" 1 "$numbers" "$bin/floor_gen_write" >>"$work/$g.floor1"
    "$bin/bench_measure" 1 "$numbers" "$bin/floor_gen_draws" "$g" >>"$work/$g.floor2"
  done
done

echo "## Generators"
echo
echo "Each generator writes one file: \`${params[*]}\`, five test cases of 10^6 heights each, standard output to /dev/null."
echo "Median wall and CPU (user + system) time of $runs interleaved runs, in ms; peak resident memory in KB."
echo "Floor 1 (\`floor_gen_write\`) writes the same bytes from the file's numbers, prepared beforehand as a binary file;"
echo "floor 2 (\`floor_gen_draws\`) does that and also makes the generator's draws from the random layer."
echo "Every run first checks that the generator and both floors write the same bytes. Ratios are of CPU times."
echo
echo "| Generator | File (MB) | Wall | CPU | Peak KB | Floor 1 wall | Floor 1 CPU | Floor 2 wall | Floor 2 CPU | vs floor 1 | vs floor 2 |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
for g in "${generators[@]}"; do
  col() { awk -v c="$2" '{ print $c }' "$work/$g.$1" | median; }
  g_wall=$(col gen 1); g_cpu=$(col gen 2); g_kb=$(col gen 3)
  f1_wall=$(col floor1 1); f1_cpu=$(col floor1 2)
  f2_wall=$(col floor2 1); f2_cpu=$(col floor2 2)
  r1=$(ratio "$g_cpu" "$f1_cpu"); r2=$(ratio "$g_cpu" "$f2_cpu")
  mb=$(awk -v b="${size_of[$g]}" 'BEGIN { printf "%.1f", b / 1e6 }')
  echo "| \`$g\` | $mb | $g_wall | $g_cpu | $g_kb | $f1_wall | $f1_cpu | $f2_wall | $f2_cpu | ${r1}x | ${r2}x |"
  summary_row "$g, n = 10^6 (5 × 10^6 heights, $mb MB)" "$g_cpu ms CPU ($g_wall ms wall)" \
    "same bytes from prepared numbers: $f1_cpu ms CPU" "$r1" 3
  summary_row "$g, n = 10^6, beside its draws" "$g_cpu ms CPU ($g_wall ms wall)" \
    "same bytes + the same draws: $f2_cpu ms CPU" "$r2" -
done
