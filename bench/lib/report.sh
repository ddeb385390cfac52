# Shared by the benchmark sections (sourced, not run): the one row format of
# the summary table, so that every figure is printed the same way beside its
# floor, its ratio and its target.
#
# A section writes its details as Markdown on standard output and calls
# summary_row once per figure that has a floor. The rows go to
# "$BENCH_OUT/summary.rows"; bench/run.sh prints them as one table above the
# sections.

# summary_row FIGURE MEASURED FLOOR RATIO TARGET
#   FIGURE    what was measured, e.g. "hew_judge + hew_bitwise, one core"
#   MEASURED  the figure with its unit, e.g. "1.52 µs/message"
#   FLOOR     the floor's name and figure, e.g. "pipe ping-pong: 1.20 µs/message"
#   RATIO     figure / floor as a number, always "lower is better"
#   TARGET    the largest acceptable ratio, or "-" for a figure only reported
summary_row() {
  local figure=$1 measured=$2 floor=$3 ratio=$4 target=$5 result
  if [ "$target" = "-" ]; then
    result="reported"
    target="—"
  elif awk -v r="$ratio" -v t="$target" 'BEGIN { exit !(r + 0 <= t + 0) }'; then
    result="pass"
    target="≤ ${target}x"
  else
    result="falls short"
    target="≤ ${target}x"
  fi
  printf '| %s | %s | %s | %sx | %s | %s |\n' \
    "$figure" "$measured" "$floor" "$ratio" "$target" "$result" >>"$BENCH_OUT/summary.rows"
}

# ratio A B: A / B with two decimals ("-" when B is not positive).
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0) printf "%.2f", a / b; else print "-" }'
}
