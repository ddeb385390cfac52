#!/usr/bin/env bash
# Benchmark section "roundtrip": the judge's interactive round trip (one
# message of the solver, one reply of the judge) against the least two
# processes can do to pass a short line each way over pipes.
#
#   bash bench/roundtrip.sh targets   # the CMake targets it needs
#   bash bench/roundtrip.sh run       # BENCH_BIN, BENCH_OUT, BENCH_RUNS (default 7)
#
# Two test files from hewtests_bulk with fixed command lines (written once to
# $BENCH_OUT/inputs/ and reused): one that hew_bitwise plays with 10^6
# cuts, one that hew_adaptive plays with about 10^6 count queries and cuts
# (a tenth of that with ROUNDTRIP_SIZE=small, for a quick look). Each is
# played by hew_judge on one core (its default pinning) and on any core
# (--no-pin), next to floor_pingpong doing as many round trips pinned to one
# core and unpinned. The runs of a round are interleaved so that a swing of
# the machine's load hits judge and floor alike; each figure is the median
# wall time of ROUNDTRIP_RUNS rounds (default: BENCH_RUNS, at most 3, since
# a round of eight runs of 10^6 messages takes minutes on a small machine).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/report.sh
source "$here/lib/report.sh"

if [ "${1:-}" = "targets" ]; then
  printf '%s\n' hew_judge hew_bitwise hew_adaptive hewtests_bulk floor_pingpong bench_measure
  exit 0
fi
if [ "${1:-}" != "run" ]; then
  echo "usage: bash bench/roundtrip.sh targets|run" >&2
  exit 2
fi

: "${BENCH_BIN:?BENCH_BIN must name the folder of the built programs}"
: "${BENCH_OUT:?BENCH_OUT must name the folder for results}"
runs=${BENCH_RUNS:-7}
[ "$runs" -le 3 ] || runs=3
runs=${ROUNDTRIP_RUNS:-$runs}
bin=$BENCH_BIN
inputs=$BENCH_OUT/inputs
work=$BENCH_OUT/roundtrip
mkdir -p "$inputs" "$work"

# make_input FILE GENERATOR ARGS...: writes FILE once (through a temporary
# name, so that an interrupted run never leaves half a file to be reused).
make_input() {
  local file=$1
  shift
  [ -s "$file" ] && return 0
  "$bin/$1" "${@:2}" >"$file.tmp"
  mv "$file.tmp" "$file"
}

# hew_bitwise cuts every item with 2^19, 2^18, ..., 1 (h = 10^6): 20 cuts an
# item, 5 test cases of n items: 100·n cuts. hew_adaptive prices its
# strategies from (n, h) and, for these n and h = 10^6, runs the square-root
# band sweep: a count query per item, then count queries and cuts by band
# widths and units; 15 to 18·n messages in all, two thirds of them count
# queries. param_a (sent as L) is only the generators' copy; the judge gets a
# generous --limit and --time so that it never stops a run.
#
# Default: 10^6 messages a run (n = 10^4 and 6.5·10^4).
# ROUNDTRIP_SIZE=small: about 10^5 (n = 1000 and 6500), a few times faster.
if [ "${ROUNDTRIP_SIZE:-}" = "small" ]; then
  bitwise_n=1000 adaptive_n=6500
else
  bitwise_n=10000 adaptive_n=65000
fi
bitwise_file=$inputs/roundtrip_bitwise_$bitwise_n.txt
adaptive_file=$inputs/roundtrip_adaptive_$adaptive_n.txt
make_input "$bitwise_file" hewtests_bulk "$bitwise_n" 1000000 200000 0
make_input "$adaptive_file" hewtests_bulk "$adaptive_n" 1000000 400000 0

judge_options=(--limit 100000000 --time 100000)

# messages SOLVER FILE: plays the file once (pinned) and prints the sum of
# the "M of L messages" of its cases: count queries and cuts, answers not
# included. Fails unless every case is accepted.
messages() {
  local out
  out=$("$bin/hew_judge" "${judge_options[@]}" "$2" -- "$bin/$1") || {
    echo "roundtrip: $1 failed on $2:" >&2
    echo "$out" >&2
    return 1
  }
  awk '/^case / { for (k = 1; k <= NF; ++k) if ($(k + 1) == "of") { sum += $k; break } }
       END { print sum + 0 }' <<<"$out"
}

bitwise_messages=$(messages hew_bitwise "$bitwise_file")
adaptive_messages=$(messages hew_adaptive "$adaptive_file")

# wall_ms PROGRAM ARGS...: one run under bench_measure (fails when the run
# does not end with status 0), its wall time in ms.
wall_ms() {
  local line
  line=$("$bin/bench_measure" 1 /dev/null "$@")
  echo "${line%% *}"
}

# The rows of one round, in the order they are run: name, then the command.
rows=(judge_bitwise_one judge_bitwise_two floor_bitwise_one floor_bitwise_two
      judge_adaptive_one judge_adaptive_two floor_adaptive_one floor_adaptive_two)
run_row() {
  case $1 in
    judge_bitwise_one) wall_ms "$bin/hew_judge" "${judge_options[@]}" "$bitwise_file" -- "$bin/hew_bitwise" ;;
    judge_bitwise_two) wall_ms "$bin/hew_judge" --no-pin "${judge_options[@]}" "$bitwise_file" -- "$bin/hew_bitwise" ;;
    floor_bitwise_one) wall_ms "$bin/floor_pingpong" "$bitwise_messages" one ;;
    floor_bitwise_two) wall_ms "$bin/floor_pingpong" "$bitwise_messages" free ;;
    judge_adaptive_one) wall_ms "$bin/hew_judge" "${judge_options[@]}" "$adaptive_file" -- "$bin/hew_adaptive" ;;
    judge_adaptive_two) wall_ms "$bin/hew_judge" --no-pin "${judge_options[@]}" "$adaptive_file" -- "$bin/hew_adaptive" ;;
    floor_adaptive_one) wall_ms "$bin/floor_pingpong" "$adaptive_messages" one ;;
    floor_adaptive_two) wall_ms "$bin/floor_pingpong" "$adaptive_messages" free ;;
  esac
}

for row in "${rows[@]}"; do : >"$work/$row.ms"; done
for ((r = 0; r < runs; ++r)); do
  for row in "${rows[@]}"; do
    run_row "$row" >>"$work/$row.ms"
  done
done

median() {
  sort -n "$1" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# per_message MS COUNT: µs per message, two decimals.
per_message() { awk -v ms="$1" -v n="$2" 'BEGIN { printf "%.2f", ms * 1000 / n }'; }
# per_second MS COUNT: messages per second, in thousands.
per_second() { awk -v ms="$1" -v n="$2" 'BEGIN { printf "%.0f", n / (ms / 1000) / 1000 }'; }

declare -A ms us
for row in "${rows[@]}"; do
  ms[$row]=$(median "$work/$row.ms")
  case $row in
    *bitwise*) us[$row]=$(per_message "${ms[$row]}" "$bitwise_messages") ;;
    *) us[$row]=$(per_message "${ms[$row]}" "$adaptive_messages") ;;
  esac
done

load=$(cut -d' ' -f1-3 /proc/loadavg)
cat <<EOF
## Interactive round trip

Wall time of \`hew_judge FILE -- SOLVER\` (the whole run: start, every message
and its reply, the solver's end) per message, next to \`floor_pingpong\`: two
processes passing a 15-byte line and a 3-byte reply over pipes with one plain
\`write\` and \`read\` each, as many times as the judge run had messages.
Messages are count queries and cuts as the judge counts them ("M of L
messages", summed over the cases); the five answers are left out of both.
"one core": the judge's default pinning (judge and solver on the core it
started on), the floor pinned the same way; "two cores": \`hew_judge --no-pin\`
and the floor unpinned. Median of $runs interleaved rounds; load average
at the end: $load.

| Run | Messages | Wall ms | µs/message | 10^3 messages/s | Floor ms | Floor µs/message | Ratio |
|---|---|---|---|---|---|---|---|
EOF
detail_row() {
  local label=$1 judge=$2 floor=$3 count=$4
  printf '| %s | %s | %s | %s | %s | %s | %s | %sx |\n' "$label" "$count" "${ms[$judge]}" "${us[$judge]}" \
    "$(per_second "${ms[$judge]}" "$count")" "${ms[$floor]}" "${us[$floor]}" \
    "$(ratio "${us[$judge]}" "${us[$floor]}")"
}
detail_row "hew_bitwise, one core" judge_bitwise_one floor_bitwise_one "$bitwise_messages"
detail_row "hew_bitwise, two cores" judge_bitwise_two floor_bitwise_two "$bitwise_messages"
detail_row "hew_adaptive, one core" judge_adaptive_one floor_adaptive_one "$adaptive_messages"
detail_row "hew_adaptive, two cores" judge_adaptive_two floor_adaptive_two "$adaptive_messages"
echo

summary() {
  local figure=$1 judge=$2 floor=$3 floor_name=$4 target=$5
  summary_row "$figure" "${us[$judge]} µs/message" "$floor_name: ${us[$floor]} µs/message" \
    "$(ratio "${us[$judge]}" "${us[$floor]}")" "$target"
}
summary "hew_judge + hew_bitwise, one core" judge_bitwise_one floor_bitwise_one "pipe ping-pong, one core" 1.3
summary "hew_judge + hew_adaptive, one core" judge_adaptive_one floor_adaptive_one "pipe ping-pong, one core" 1.3
summary "hew_judge + hew_bitwise, two cores" judge_bitwise_two floor_bitwise_two "pipe ping-pong, two cores" -
summary "hew_judge + hew_adaptive, two cores" judge_adaptive_two floor_adaptive_two "pipe ping-pong, two cores" -
