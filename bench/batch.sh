#!/usr/bin/env bash
# Benchmark section "batch": each batch solver next to two floors measured in
# the same run, interleaved run by run so that load swings hit both:
#   - its read floor, which reads the same tokens the same way and does
#     nothing else;
#   - its prescribed-work floor, which also does the part of the solver's work
#     that its problem prescribes whatever the algorithm: the counter table
#     (wheelrank), the node array of this input's trie (tilecheck_trie), the
#     table of powers (tilecheck_hash), the output lines (sigilcensus).
# Every answer is checked once before timing (an independent count for the
# tag counter, the two string query solvers against each other, a reference
# computed another way for wheelrank, the known value of the numeric
# problem); a wrong answer or a failed run fails the section. Figures are CPU times (user + system): the steadier figure on a
# shared machine.
#
#   bash bench/batch.sh targets
#   BENCH_BIN=build/release/bin BENCH_OUT=build/benchmark [BENCH_RUNS=7] bash bench/batch.sh run
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

programs=(sigilcensus wheelrank tilecheck_trie tilecheck_hash rangeseek_1)
helpers=(bench_make_input bench_measure bench_trie_size bench_wheel_reference
         floor_one_word floor_tag_lines floor_word_list floor_word_table
         floor_tile_input floor_trie_nodes floor_power_table floor_three_numbers)

if [ "${1:-}" = targets ]; then
  printf '%s\n' "${programs[@]}" "${helpers[@]}"
  exit 0
fi
if [ "${1:-}" != run ]; then
  echo "usage: bash bench/batch.sh targets|run" >&2
  exit 2
fi

source "$here/lib/report.sh"
bin=${BENCH_BIN:?BENCH_BIN: directory of the built programs}
out=${BENCH_OUT:?BENCH_OUT: directory for results}
runs=${BENCH_RUNS:-7}
inputs=$out/inputs
work=$out/batch
mkdir -p "$inputs" "$work"

for kind in sigil_mixed sigil_distinct sigil_most wheel tile_short tile tile_binary range; do
  [ -s "$inputs/$kind.txt" ] || "$bin/bench_make_input" "$kind" >"$inputs/$kind.txt"
done

failed=0
fail() { echo "batch: $*" >&2; failed=1; }

# --- Answers, checked once, untimed -------------------------------------

# The tag counter against a count made without it: every '#' and the run of
# tag characters after it (grep takes the matches left to right, each
# starting where the previous ended, so a '#' right after a tag starts the
# next one, as the problem says), counted with sort and uniq.
declare -A tag_lines
for kind in sigil_mixed sigil_distinct sigil_most; do
  if ! "$bin/sigilcensus" <"$inputs/$kind.txt" >"$work/$kind.out"; then
    fail "sigilcensus failed on $kind"
    continue
  fi
  LC_ALL=C grep -o '#[0-9A-z]*' "$inputs/$kind.txt" | LC_ALL=C sort | uniq -c |
    awk '{ print $2, $1 }' >"$work/$kind.expected"
  if [ "$(head -n 1 "$work/$kind.out")" != "$(wc -l <"$work/$kind.expected")" ] ||
     ! cmp -s <(tail -n +2 "$work/$kind.out" | LC_ALL=C sort) "$work/$kind.expected"; then
    fail "sigilcensus answers wrong on $kind"
  fi
  tag_lines[$kind]=$(head -n 1 "$work/$kind.out")
done

# The two string query solvers decide by different means (trie walks, hash
# lookups) and must agree; the trie floor is sized from the input alone.
declare -A trie_nodes
for kind in tile_short tile tile_binary; do
  "$bin/tilecheck_trie" <"$inputs/$kind.txt" >"$work/$kind.trie.out" || fail "tilecheck_trie failed on $kind"
  "$bin/tilecheck_hash" <"$inputs/$kind.txt" >"$work/$kind.hash.out" || fail "tilecheck_hash failed on $kind"
  cmp -s "$work/$kind.trie.out" "$work/$kind.hash.out" || fail "tilecheck_trie and tilecheck_hash disagree on $kind"
  trie_nodes[$kind]=$("$bin/bench_trie_size" <"$inputs/$kind.txt")
done

# wheelrank against a reference that moves one word at a time.
"$bin/wheelrank" <"$inputs/wheel.txt" >"$work/wheel.out" || fail "wheelrank failed"
"$bin/bench_wheel_reference" <"$inputs/wheel.txt" | cmp -s - "$work/wheel.out" || fail "wheelrank answers wrong on wheel"

# The numeric problem at n = 10^18: the problem's own worked value.
[ "$("$bin/rangeseek_1" <"$inputs/range.txt")" = 566666666666666666 ] || fail "rangeseek_1 answers wrong on range"

if [ "$failed" != 0 ]; then
  exit 1
fi

# --- Timing ---------------------------------------------------------------

# measure_row INPUT FILE COMMAND...: runs the commands in turn, one run
# each per round, RUNS rounds, and writes "index wall cpu peak" per run to
# FILE (index: the command's place in the list, from 0).
measure_row() {
  local input=$1 file=$2
  shift 2
  local round c cmd wall cpu kb
  : >"$file"
  for ((round = 0; round < runs; ++round)); do
    c=0
    for cmd in "$@"; do
      # shellcheck disable=SC2086 # a program and its arguments, split on spaces
      read -r wall cpu kb < <("$bin/bench_measure" 1 "$inputs/$input.txt" $cmd) || return 1
      echo "$c $wall $cpu $kb" >>"$file"
      c=$((c + 1))
    done
  done
}

# median FILE INDEX COLUMN (2 wall, 3 cpu) and peak FILE INDEX (largest).
median() {
  awk -v i="$2" -v col="$3" '$1 == i { print $col }' "$1" | sort -n |
    awk '{ v[n++] = $1 } END { if (n % 2) printf "%.1f", v[(n - 1) / 2]; else printf "%.1f", (v[n / 2 - 1] + v[n / 2]) / 2 }'
}
peak() { awk -v i="$2" '$1 == i && $4 > m { m = $4 } END { print m + 0 }' "$1"; }

echo "## Batch solvers"
echo
echo "Each batch solver on inputs made by \`bench_make_input\` (always the same bytes), next to its read floor (reads the same tokens the same way, nothing else) and its prescribed-work floor (also does the work the problem prescribes whatever the algorithm), interleaved run by run; medians of $runs runs, CPU time (user + system) in ms, peak resident KB. Answers are checked before timing."
echo
echo "| Program | Input | CPU | Peak KB | Read floor | CPU | Work floor | CPU | Peak KB | vs read | vs work |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"

# row PROGRAM INPUT READ_FLOOR WORK_FLOOR(with args, quoted) TARGET WORK_NAME
row() {
  local program=$1 input=$2 read_floor=$3 work_floor=$4 target=$5 work_name=$6
  local file=$work/$program.$input.times
  if ! measure_row "$input" "$file" "$bin/$program" "$bin/$read_floor" "$bin/$work_floor"; then
    fail "$program or a floor failed on $input"
    return
  fi
  local p f w
  p=$(median "$file" 0 3)
  f=$(median "$file" 1 3)
  w=$(median "$file" 2 3)
  local vs_read vs_work
  vs_read=$(ratio "$p" "$f")
  vs_work=$(ratio "$p" "$w")
  echo "| \`$program\` | $input | $p | $(peak "$file" 0) | \`$read_floor\` | $f | \`${work_floor%% *}\` | $w | $(peak "$file" 2) | ${vs_read}x | ${vs_work}x |"
  summary_row "\`$program\` on $input, CPU" "$p ms" "$work_name: $w ms" "$vs_work" "$target"
  summary_row "\`$program\` on $input, CPU" "$p ms" "read floor: $f ms" "$vs_read" "-"
}

row sigilcensus sigil_mixed floor_one_word "floor_tag_lines ${tag_lines[sigil_mixed]}" 1.5 "read + output lines"
row sigilcensus sigil_distinct floor_one_word "floor_tag_lines ${tag_lines[sigil_distinct]}" - "read + output lines"
row sigilcensus sigil_most floor_one_word "floor_tag_lines ${tag_lines[sigil_most]}" - "read + output lines"
row wheelrank wheel floor_word_list floor_word_table - "read + counter table, read back"
row tilecheck_trie tile_short floor_tile_input "floor_trie_nodes ${trie_nodes[tile_short]}" 1.5 "read + node array"
row tilecheck_trie tile floor_tile_input "floor_trie_nodes ${trie_nodes[tile]}" - "read + node array"
row tilecheck_trie tile_binary floor_tile_input "floor_trie_nodes ${trie_nodes[tile_binary]}" - "read + node array"
row tilecheck_hash tile_short floor_tile_input floor_power_table - "read + power table"
row tilecheck_hash tile floor_tile_input floor_power_table - "read + power table"
row tilecheck_hash tile_binary floor_tile_input floor_power_table - "read + power table"

# rangeseek_1: its prescribed work is at most 60 search steps of 8
# candidates, nothing measurable beside a process start; its read floor is
# its work floor, and one row says so.
file=$work/rangeseek_1.range.times
if measure_row range "$file" "$bin/rangeseek_1" "$bin/floor_three_numbers"; then
  p=$(median "$file" 0 3)
  f=$(median "$file" 1 3)
  echo "| \`rangeseek_1\` | range | $p | $(peak "$file" 0) | \`floor_three_numbers\` | $f | (the read floor) | $f | $(peak "$file" 1) | $(ratio "$p" "$f")x | $(ratio "$p" "$f")x |"
  summary_row "\`rangeseek_1\` on range, CPU" "$p ms" "read floor (= its work): $f ms" "$(ratio "$p" "$f")" 1.5
else
  fail "rangeseek_1 or its floor failed"
fi

echo
echo "Trie sizes (from \`bench_trie_size\`, which counts the distinct pattern prefixes without building a trie): tile_short ${trie_nodes[tile_short]}, tile ${trie_nodes[tile]}, tile_binary ${trie_nodes[tile_binary]} nodes of 104 bytes. Distinct tags: sigil_mixed ${tag_lines[sigil_mixed]}, sigil_distinct ${tag_lines[sigil_distinct]}, sigil_most ${tag_lines[sigil_most]}."
echo "Targets: 1.5x where the program should be close to its prescribed work; none (reported only) where the remaining work is the algorithm's own and no floor stands for it: the rotation arithmetic of wheelrank, hash-table inserts of all-distinct tags, the trie walks' cache misses on tries beyond the caches, the hash solver's per-query prefix hashes. bench/README.md gives the reasons and the figures measured."
echo
exit "$failed"
