#!/usr/bin/env bash
# Benchmark section: the time `problemset check` takes for the whole set and
# how it splits per problem into generation, validation and runs, from an
# empty work folder (every test file generated) and on a re-run (every test
# file from the cache, every submission run again). It has no floor: it is
# recorded so that a slower check shows up beside the other figures.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
case ${1:-} in
  run) ;;
  *) echo "usage: BENCH_BIN=DIR BENCH_OUT=DIR bash bench/check.sh run" >&2; exit 2 ;;
esac
: "${BENCH_BIN:?}" "${BENCH_OUT:?}"
cd "$here/.."
work=$BENCH_OUT/check-work
rm -rf "$work"

# One check; its summary lines go to $BENCH_OUT/check-<label>.txt.
run_check() {
  local label=$1
  if ! "$BENCH_BIN/problemset" check --bin "$BENCH_BIN" --work "$work" >"$BENCH_OUT/check-$label.txt" 2>&1; then
    tail -n 20 "$BENCH_OUT/check-$label.txt" >&2
    echo "check ($label) did not pass" >&2
    return 1
  fi
}
run_check empty
run_check rerun

# "<slug>  passed  generation G s, validation V s, runs R s" -> "slug|G|V|R"
splits() {
  sed -n 's/^\([a-z0-9_]*\) *passed  generation \([0-9.]*\) s, validation \([0-9.]*\) s, runs \([0-9.]*\) s.*/\1|\2|\3|\4/p' "$1"
}
wall() { sed -n 's/^wall time \(.*\)$/\1/p' "$1"; }

echo "## The check's own time"
echo
echo "\`problemset check\` of all six problems with the Release programs, default jobs (one per core), twice: from an empty work folder, then again with every test file from its cache. Seconds of wall time per stage."
echo
echo "- From empty: $(wall "$BENCH_OUT/check-empty.txt")"
echo "- Re-run: $(wall "$BENCH_OUT/check-rerun.txt")"
echo
echo "| Problem | Generation | Validation | Runs | Re-run: generation | Validation | Runs |"
echo "|---|---|---|---|---|---|---|"
join -t'|' <(splits "$BENCH_OUT/check-empty.txt" | sort) <(splits "$BENCH_OUT/check-rerun.txt" | sort) |
  awk -F'|' '{ printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7 }'
