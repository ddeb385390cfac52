#!/usr/bin/env bash
# Benchmark section "messages": messages per test case of every cutting solver
# that has a cost model, measured through hew_judge over a sweep of (n, h),
# beside the model's prediction; a Markdown table, the largest gaps, summary
# rows and an SVG chart ($BENCH_OUT/messages.svg).
#
#   bash bench/messages.sh targets
#   BENCH_BIN=... BENCH_OUT=... bash bench/messages.sh run
#
# Message counts are deterministic (the solvers and the test files are), so
# every run is played once whatever BENCH_RUNS says.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

solvers=(hew_adaptive hew_fixed_a hew_fixed_b hew_fixed_c hew_fixed_d hew_bitwise
         hew_alt_1 hew_alt_2 hew_alt_3 hew_alt_4 hew_flawed_c)

if [ "${1:-}" = "targets" ]; then
  printf '%s\n' hew_judge hewtests_bulk messages_model messages_chart "${solvers[@]}"
  exit 0
fi
if [ "${1:-}" != "run" ]; then
  echo "usage: bash bench/messages.sh targets|run" >&2
  exit 2
fi

source "$here/lib/report.sh"
bin=${BENCH_BIN:?BENCH_BIN is not set}
out=${BENCH_OUT:?BENCH_OUT is not set}
inputs=$out/inputs
work=$out/messages
mkdir -p "$inputs" "$work"
rm -f "$work"/*.log

# The sweep. n = 10^4 is left out: every band solver sends at least 3n
# messages a test case, 150 000 a file, several seconds each through the
# judge on this machine, which the section's three minutes cannot hold.
ns=(10 100 1000)
hs=(10 100 1000 10000 100000 1000000 10000000 100000000 1000000000)
big_L=2000000000   # never selected against, never reached: the judge limit
# A (solver, point) whose model predicts more than this many messages for
# the file's five test cases is not played (run time, not failure). A bound
# that is reached exactly at small sizes says nothing new at large ones, so
# the bounds get the smaller share of the few million messages the section
# can afford.
bound_cap=10000
estimate_cap=64000
over_cap() { # predicted kind
  awk -v p="$1" -v k="$2" -v b="$bound_cap" -v e="$estimate_cap" \
    'BEGIN { exit !(5 * p > (k == "bound" ? b : e)) }'
}
# Wrong answers these solvers give by design (items the tallest item's count
# never took in are credited its whole height); anything else is a failure.
expected_wrong=" hew_alt_3 hew_alt_4 "

# One bulk file per (n, h); the L in it is irrelevant, since every run sends
# its own header. The extra point n = 300 is where the adaptive solver's
# doubling-probe override applies (L <= 5000).
input_of() { echo "$inputs/messages_bulk_n$1_h$2.txt"; }
make_input() {
  local file
  file=$(input_of "$1" "$2")
  if [ ! -s "$file" ]; then
    "$bin/hewtests_bulk" "$1" "$2" "$big_L" 0 >"$file.tmp"
    mv "$file.tmp" "$file"
  fi
}

plan=$work/plan.txt
: >"$plan"
for n in "${ns[@]}"; do
  for h in "${hs[@]}"; do
    make_input "$n" "$h"
    for s in "${solvers[@]}"; do echo "$s $n $h $big_L" >>"$plan"; done
  done
done
make_input 300 10000
echo "hew_adaptive 300 10000 5000" >>"$plan"
echo "hew_adaptive 300 10000 5001" >>"$plan"

# The adaptive solver's pricing, as recomputed here, must give the priced
# examples the pricing rules are documented with; a model that does not is
# no yardstick.
model_check=$(printf '%s\n' "hew_adaptive 1 1 0" "hew_adaptive 10 4 0" "hew_adaptive 8 4 0" \
    "hew_adaptive 1000 100 0" "hew_adaptive 2 1000000000 0" "hew_adaptive 1000 10000 0" \
    "hew_adaptive 100 1000000 0" "hew_adaptive 300 1000000000 5001" |
  "$bin/messages_model" | awk '{ printf "%s %s;", $1, $3 }')
expected_check="0.0 halving_cuts;18.0 unit_sweep;16.0 unit_sweep;1200.0 unit_sweep;59.0 halving_cuts;"
expected_check+="3413.0 root_bands;1743.0 step_bands;7723.0 step_bands;"
if [ "$model_check" != "$expected_check" ]; then
  echo "## Messages per test case against the cost model"
  echo
  echo "Not run: the model's prices differ from the documented examples (got: $model_check)."
  exit 1
fi

# plan + model: "solver n h L predicted kind basis..." or "solver n h L - domain why"
"$bin/messages_model" <"$plan" | paste -d' ' "$plan" - >"$work/predicted.txt"

# A / B rounded up at the third decimal, so that a bound passed by a single
# message never prints as 1.000.
ratio_up() {
  awk -v a="$1" -v b="$2" 'BEGIN { r = a / b; c = int(r * 1000); if (c < r * 1000) c++; printf "%.3f", c / 1000 }'
}

log_of() { echo "$work/$1_n$2_h$3_L$4.log"; }
play() { # solver n h L
  local log
  log=$(log_of "$@")
  set +e
  "$bin/hew_judge" --limit "$big_L" --time 600 --header "5 $2 $3 $4" \
    "$(input_of "$2" "$3")" -- "$bin/$1" >"$log" 2>&1
  echo "judge exit $?" >>"$log"
  set -e
}

# Two runs at a time: a judge pins itself and its solver to one core, and
# the counts do not depend on timing.
started=$(date +%s)
running=0
while read -r s n h L pred kind _; do
  [ "$pred" = "-" ] && continue
  over_cap "$pred" "$kind" && continue
  play "$s" "$n" "$h" "$L" &
  running=$((running + 1))
  if [ "$running" -ge 2 ]; then
    wait -n || true
    running=$((running - 1))
  fi
done <"$work/predicted.txt"
wait
elapsed=$(($(date +%s) - started))

# Per played point: "solver n h L predicted kind mean max status basis",
# measured counts with the answer added (the judge's count leaves it out).
results=$work/results.txt
: >"$results"
failures=0
failed_rows=()
while read -r s n h L pred kind basis; do
  [ "$pred" = "-" ] && continue
  log=$(log_of "$s" "$n" "$h" "$L")
  [ -f "$log" ] || continue
  summary=$(awk '
    /^case [0-9]+: / {
      cases++
      if ($3 == "accepted,") { got = $4 + 1; sum += got; if (got > max) max = got; ok++ }
      else if (bad == "") { bad = $0 }
    }
    /^judge exit / { status = $3 }
    END {
      if (cases == 5 && ok == 5 && status == "0") printf "%.1f %d ok", sum / ok, max
      else printf "- - %s", (bad == "" ? "judge exit " status : bad)
    }' "$log")
  read -r mean max status <<<"$summary"
  if [ "$mean" = "-" ]; then
    case "$expected_wrong" in
      *" $s "*) [[ "$status" == *"wrong answer"* ]] || failures=$((failures + 1)) ;;
      *) failures=$((failures + 1)) ;;
    esac
    failed_rows+=("$s n=$n h=$h: $status")
    continue
  fi
  echo "$s $n $h $L $pred $kind $mean $max ok $basis" >>"$results"
done <"$work/predicted.txt"

echo "## Messages per test case against the cost model"
echo
echo "Every cutting solver whose cost model is stated, played through \`hew_judge\` (limit $big_L, never reached) on"
echo "\`hewtests_bulk N H $big_L 0\` for n in ${ns[*]} and h = 10 to 10^9 (powers of ten), five test cases"
echo "per file: uniform heights, all at h, h - 1 or h, the top tenth, and quadratic growth. Each run"
echo "sends its own header \`5 n h L\` (--header), so L is the point's, not the file's."
echo "Measured = the judge's per-case count plus the answer, since the models count the answer;"
echo "gap = worst case / predicted - 1. Counts are deterministic: one run each ($elapsed s for all runs)."
echo
echo "| Solver | Model | n | h | Mean | Max | Predicted | Gap |"
echo "|---|---|---|---|---|---|---|---|"
awk -v big_L="$big_L" '{
  basis = $10; for (i = 11; i <= NF; i++) basis = basis " " $i
  if ($6 == "bound") basis = basis " (bound)"
  if ($4 != big_L) basis = basis ", L = " $4
  gap = $8 / $5 - 1
  printf "| %s | %s | %d | %d | %.1f | %d | %.0f | %+.1f%% |\n", $1, basis, $2, $3, $7, $8, $5, 100 * gap
}' "$results"
echo
echo "The adaptive solver's doubling-probe override applies only at n = 350 with L <= 6000 and n = 300"
echo "with L <= 5000; the sweep meets it only at its extra point n = 300, h = 10^4, played with L = 5000"
echo "(probe) and L = 5001 (priced strategy) on the same file. The probe has no cost formula of its own;"
echo "its prediction is the at most about 2 log2(h) + 1 cuts per item of the same procedure alone."
probe=$(awk -v big_L="$big_L" '$1 == "hew_adaptive" && $4 != big_L && $8 - 1 > $4 { print $4, $8 }' "$results")
if [ -n "$probe" ]; then
  read -r probe_L probe_max <<<"$probe"
  echo "On these heights, mostly near h, the probe is no saving: at L = $probe_L its worst test case took"
  echo "$probe_max messages (the judge's count $((probe_max - 1))), above that L, against the priced strategy's row at L = $((probe_L + 1))."
fi
echo

# Largest gap per solver: for a bound, the largest ratio (it must stay <= 1);
# for an estimate, the point farthest from it either way.
worst=$work/worst.txt
awk '{
  r = $8 / $5; d = (r >= 1 ? r - 1 : 1 / r - 1)
  key = ($6 == "bound" ? r : d)
  points[$1]++
  if (!($1 in lo) || r < lo[$1]) lo[$1] = r
  if (!($1 in hi) || r > hi[$1]) hi[$1] = r
  if (!($1 in best) || key > best[$1]) { best[$1] = key; line[$1] = $0 }
} END { for (s in line) printf "%d %.3f-%.3f %s\n", points[s], lo[s], hi[s], line[s] }' "$results" | sort -k3,3 >"$worst"

echo "Largest gap per solver (for a bound: the largest measured / bound, which must not pass 1):"
echo
echo "| Solver | Model (at that point) | Kind | Points | Ratios seen | Largest gap at | Worst case | Predicted | Ratio |"
echo "|---|---|---|---|---|---|---|---|---|"
while read -r points range s n h L pred kind mean max _ basis; do
  printf '| %s | %s | %s | %s | %s | n=%s h=%s | %s | %.0f | %s |\n' \
    "$s" "$basis" "$kind" "$points" "$range" "$n" "$h" "$max" "$pred" "$(ratio_up "$max" "$pred")"
done <"$worst"
# Overall, the two directions apart: above the model is what a limit set
# from it would miss; below it is only room left unused.
overall() { # above|below
  awk -v way="$1" '{ r = $8 / $5; d = (way == "above" ? r : 1 / r)
    if (d > best) { best = d; c = int(r * 1000); if (c < r * 1000) c++
      w = sprintf("%s at n=%d, h=%d: %d against %.0f (ratio %.3f)", $1, $2, $3, $8, $5, c / 1000) } }
    END { print w }' "$results"
}
echo
echo "Largest relative gap overall, above the model: $(overall above); below it: $(overall below)."
echo

not_played=$(awk -v b="$bound_cap" -v e="$estimate_cap" '$5 != "-" && 5 * $5 > ($6 == "bound" ? b : e) { k[$1] = k[$1] " " $2 "/" $3 }
  END { for (s in k) printf "- %s (n/h):%s\n", s, k[s] }' "$work/predicted.txt" | sort)
out_of_domain=$(awk '$5 == "-" { k[$1] = k[$1] " " $2 "/" $3; why[$1] = $7; for (i = 8; i <= NF; i++) why[$1] = why[$1] " " $i }
  END { for (s in k) printf "- %s, %s (n/h):%s\n", s, why[s], k[s] }' "$work/predicted.txt" | sort)
echo "Not played because the model predicts more messages for the file's five test cases than the"
echo "section's run time allows ($bound_cap for a bound, $estimate_cap for an estimate):"
echo
echo "${not_played:-none}"
echo
echo "Outside the solver's stated limits:"
echo
echo "${out_of_domain:-none}"
echo
echo "Failed (skipped from the table; only \`hew_alt_3\` and \`hew_alt_4\` may answer wrong, by design):"
echo
if [ "${#failed_rows[@]}" -eq 0 ]; then echo "none"; else printf -- '- %s\n' "${failed_rows[@]}"; fi
echo
echo "No cost model in terms of n and h, not played: \`hew_flawed_a\` (its count depends on the"
echo "heights' gaps, and it answers wrong on these files), \`hew_flawed_b\` (its count is the sum of the"
echo "distinct heights)."
echo

awk '{ print $1, $2, $3, $5, $8 }' "$results" | "$bin/messages_chart" >"$out/messages.svg"
echo "Chart: \`$out/messages.svg\` (measured against predicted, and the factor over the model against n·h)."
echo

while read -r _ _ s n h L pred kind mean max _ basis; do
  target="-"
  [ "$kind" = "bound" ] && target="1.0"
  summary_row "messages per case, $s, largest gap (n=$n, h=$h)" "$max messages/case" \
    "model $basis: $(printf '%.0f' "$pred")" "$(ratio_up "$max" "$pred")" "$target"
done <"$worst"

[ "$failures" -eq 0 ]
