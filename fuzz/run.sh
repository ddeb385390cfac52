#!/usr/bin/env bash
# Builds the fuzz targets (build-fuzz/, clang++, ASan + UBSan + libFuzzer),
# replays every seed corpus, then fuzzes each target for a fixed time, two at
# a time. Prints one line per target and exits non-zero on any finding.
#
#   bash fuzz/run.sh [SECONDS_PER_TARGET]     (or FUZZ_SECONDS=...; default 5)
#   FUZZ_TARGETS="judge_play diff_tilecheck" bash fuzz/run.sh 600
#   FUZZ_BUILD=build-sanitize bash fuzz/run.sh  (a clang tree configured with
#                                                -DHEW_FUZZ=ON, used as it is)
#
# A finding's input is kept in build-fuzz/fuzz-findings/<target>-crash-...
# (or -timeout-, -oom-, -leak-); replay it with
#   build-fuzz/fuzz/<target> build-fuzz/fuzz-findings/<file>
# New inputs the fuzzer finds go to build-fuzz/fuzz-work/<target>/, never into
# the repository's corpus: add one by hand (fuzz/corpus/<target>/) when it is
# worth keeping, such as every finding once mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${FUZZ_SECONDS:-5}}"
build="${FUZZ_BUILD:-build-fuzz}"
jobs=2

command -v clang++ >/dev/null || bash tools/setup.sh
# A tree already configured for fuzzing (the test command's sanitizer tree,
# which also holds the tests) is built as it is; otherwise build-fuzz/ is
# configured for the fuzz targets alone.
if ! grep -q '^HEW_FUZZ:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  CXX=clang++ cmake -S . -B "$build" -DHEW_FUZZ=ON -DBUILD_TESTING=OFF -DHEW_WERROR=ON >/dev/null
fi
cmake --build "$build" -j "$jobs" --target fuzz_targets >/dev/null

targets="${FUZZ_TARGETS:-$(ls fuzz/corpus)}"
findings="$PWD/$build/fuzz-findings"
work="$PWD/$build/fuzz-work"
logs="$PWD/$build/fuzz-logs"
rm -rf "$logs" && mkdir -p "$findings" "$work" "$logs"
# The targets' own settings: reports end the process (libFuzzer then keeps the
# input), leaks count, and a solver run as a child by a target reports the same.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
# Inputs up to 4 KiB; any single input running past 10 s is a hang.
flags=(-max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=0)

# One target: replay its corpus file by file, then fuzz from it.
run_target() {
    local t="$1" bin="$PWD/$build/fuzz/$1"
    if [ ! -x "$bin" ]; then echo "$t: no such target" > "$logs/$t.result"; return; fi
    mkdir -p "$work/$t"
    if ! "$bin" "${flags[@]}" -artifact_prefix="$findings/$t-" fuzz/corpus/"$t"/* > "$logs/$t.replay" 2>&1; then
        echo "$t: FINDING in corpus replay (see $logs/$t.replay)" > "$logs/$t.result"; return
    fi
    if [ "$seconds" -gt 0 ] && ! "$bin" "${flags[@]}" -max_total_time="$seconds" -artifact_prefix="$findings/$t-" \
            "$work/$t" fuzz/corpus/"$t" > "$logs/$t.fuzz" 2>&1; then
        echo "$t: FINDING while fuzzing (see $logs/$t.fuzz)" > "$logs/$t.result"; return
    fi
    local runs
    runs=$(grep -o 'Done [0-9]* runs' "$logs/$t.fuzz" 2>/dev/null | grep -o '[0-9]*' || echo 0)
    echo "$t: ok ($(ls fuzz/corpus/"$t" | wc -l) corpus inputs replayed, ${runs:-0} runs in ${seconds} s)" > "$logs/$t.result"
}
export -f run_target
export build seconds findings work logs
export FLAGS_STR="${flags[*]}"

# xargs runs the targets two at a time; the flags travel as a string.
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'flags=($FLAGS_STR); run_target {}'

status=0
for t in $targets; do
    cat "$logs/$t.result"
    grep -q ': ok' "$logs/$t.result" || status=1
done
if [ "$status" -ne 0 ]; then
    echo "fuzz: findings above; inputs in $findings" >&2
else
    echo "fuzz: every target ok"
fi
exit "$status"
