#!/usr/bin/env bash
# Exports every program of the set with single_source, compiles each export
# alone as a contest system would (g++ -std=c++20 -O2 and the project's
# warning flags as errors), and replays a sample of runs against the program
# CMake built, which must behave identically:
#   cutting solvers   the judge's transcript on the sample and three hand-written tests
#   generators        the bytes written for the first lines of the problem's tests.txt
#   batch programs    the bytes, stderr and exit status on samples, hand-written
#                     and generated inputs
#   input validators  exit status and stderr on a valid and an invalid input
#   output validators exit status and feedback on an accepted and a rejected case
# The testlib form of the generators is compiled against a real testlib.h when
# a folder holding one is given (TESTLIB_INCLUDE_DIR in the environment or in
# the build's cache), and skipped with a message otherwise.
#
#   bash export/check_exports.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build}" && pwd)
bin=$build/bin
work=$build/single_source/check
rm -rf "$work" && mkdir -p "$work/src" "$work/bin" "$work/run"
flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Werror)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mapfile -t programs < <("$bin/single_source" --list)
[ "${#programs[@]}" -gt 0 ] || { echo "single_source lists no program" >&2; exit 1; }

echo "exporting ${#programs[@]} programs"
for p in "${programs[@]}"; do
  "$bin/single_source" "$p" -o "$work/src/$p.cpp" || fail "export of $p"
done

# Compiled by `problemset compile`: the contest build plus the warning
# flags, two at a time (the machine's two cores are shared), through the
# compile cache the packages use. A program compiled here is compiled once:
# the packages written next hold the same single files and take these
# binaries (warning options do not change the code; the cache keeps each
# compile under its flags with and without them).
echo "compiling each export alone"
warning_flags=()
for f in "${flags[@]}"; do
  case "$f" in -W*) warning_flags+=(--flag "$f") ;; esac
done
if ! "$bin/problemset" compile --jobs 2 --out "$work/bin" "${warning_flags[@]}" "$work"/src/*.cpp \
    2> "$work/compile_failures"; then
  cat "$work/compile_failures" >&2
  fail "compiling the exports (each failure above)"
fi

have() { [ -x "$work/bin/$1" ] && [ -x "$bin/$1" ]; }

# Runs PROGRAM (built by CMake, then exported) with the given arguments and
# standard input, and compares standard output, standard error and status.
same_run() { # LABEL INPUT PROGRAM ARGS...
  local label=$1 input=$2 p=$3; shift 3
  have "$p" || return 0
  local a=$work/run/a b=$work/run/b sa=0 sb=0
  "$bin/$p" "$@" < "$input" > "$a.out" 2> "$a.err" || sa=$?
  "$work/bin/$p" "$@" < "$input" > "$b.out" 2> "$b.err" || sb=$?
  if [ "$sa" != "$sb" ] || ! cmp -s "$a.out" "$b.out" || ! cmp -s "$a.err" "$b.err"; then
    fail "$p differs from its export on $label (status $sa vs $sb)"
  fi
  checked=$((checked + 1))
}

# The programs named in a problem's submissions.yaml.
submissions() { grep -oE '^[a-z0-9_]+:' "$root/problems/$1/submissions.yaml" | tr -d ':'; }

# The first COUNT lines of a problem's tests.txt, comments and blank lines left out.
generator_lines() { sed -e 's/#.*//' "$root/problems/$1/tests.txt" | awk 'NF' | head -n "$2"; }

first() { find "$1" -maxdepth 1 -name '*.in' 2>/dev/null | sort | head -n "$2"; }

checked=0
echo "replaying the fidelity sample"
for dir in "$root"/problems/*/; do
  slug=$(basename "$dir")
  [ -f "$dir/problem.yaml" ] || continue

  # Generators: the exact bytes of the first lines of tests.txt.
  generated=()
  if [ -f "$dir/tests.txt" ]; then
    n=0
    while read -r name program args; do
      n=$((n + 1))
      # shellcheck disable=SC2086
      same_run "tests.txt line $name" /dev/null "$program" $args
      if [ "$slug" != hew ] && [ $n -le 2 ]; then
        # shellcheck disable=SC2086
        "$bin/$program" $args > "$work/run/$slug-gen-$n.in"
        generated+=("$work/run/$slug-gen-$n.in")
      fi
    done < <(generator_lines "$slug" 6)
  fi

  mapfile -t samples < <(first "$dir/data/sample" 2)
  mapfile -t secrets < <(first "$dir/data/secret" 3)
  mapfile -t invalid < <(first "$dir/data/invalid_input" 2)

  # Input validator: exit status and stderr on valid and invalid inputs.
  for input in "${samples[@]:0:1}" "${invalid[@]}"; do
    same_run "$(basename "$input")" "$input" "${slug}_input_validator"
  done

  if [ "$slug" = hew ]; then
    # Cutting solvers: the whole exchange through the judge, byte for byte.
    tests=("${samples[@]}")
    mapfile -t -O ${#tests[@]} tests < <(find "$dir/data/secret" -name '*.in' | sort | tail -n 3)
    for p in $(submissions hew); do
      have "$p" || continue
      for t in "${tests[@]}"; do
        a=$work/run/a.transcript b=$work/run/b.transcript
        sa=0 sb=0
        "$bin/hew_judge" --transcript "$a" "$t" -- "$bin/$p" > "$work/run/a.report" 2>&1 || sa=$?
        "$bin/hew_judge" --transcript "$b" "$t" -- "$work/bin/$p" > "$work/run/b.report" 2>&1 || sb=$?
        if [ "$sa" != "$sb" ] || ! cmp -s "$a" "$b"; then
          fail "$p's transcript differs from its export's on $(basename "$t")"
        fi
        checked=$((checked + 1))
      done
    done
    # The interactive output validator, joined to a solver by pipes.
    if have hew_output_validator && [ -n "${samples[0]:-}" ]; then
      for v in "$bin/hew_output_validator" "$work/bin/hew_output_validator"; do
        tag=$([ "$v" = "$bin/hew_output_validator" ] && echo a || echo b)
        rm -rf "$work/run/fb-$tag" "$work/run/pipe" && mkdir -p "$work/run/fb-$tag" && mkfifo "$work/run/pipe"
        s=0
        "$bin/hew_adaptive" < "$work/run/pipe" |
          "$v" "${samples[0]}" "${samples[0]%.in}.ans" "$work/run/fb-$tag/" > "$work/run/pipe" || s=$?
        echo "$s" > "$work/run/fb-$tag/status"
      done
      diff -r "$work/run/fb-a" "$work/run/fb-b" > /dev/null ||
        fail "hew_output_validator differs from its export on $(basename "${samples[0]}")"
      checked=$((checked + 1))
    fi
    continue
  fi

  # Batch programs: every submission of the problem on a few inputs.
  for p in $(submissions "$slug"); do
    for input in "${samples[@]}" "${secrets[@]:0:2}" "${generated[@]}"; do
      same_run "$(basename "$input")" "$input" "$p"
    done
  done

  # An output validator: an accepted and a rejected output of a sample.
  if have "${slug}_output_validator" && [ -n "${samples[0]:-}" ]; then
    in=${samples[0]} ans=${samples[0]%.in}.ans
    printf 'not an answer\n' > "$work/run/wrong.out"
    for output in "$ans" "$work/run/wrong.out"; do
      for tag in a b; do
        v=$([ $tag = a ] && echo "$bin" || echo "$work/bin")/${slug}_output_validator
        rm -rf "$work/run/fb-$tag" && mkdir -p "$work/run/fb-$tag"
        s=0
        "$v" "$in" "$ans" "$work/run/fb-$tag/" < "$output" > /dev/null 2>&1 || s=$?
        echo "$s" > "$work/run/fb-$tag/status"
      done
      diff -r "$work/run/fb-a" "$work/run/fb-b" > /dev/null ||
        fail "${slug}_output_validator differs from its export on $(basename "$output")"
      checked=$((checked + 1))
    done
  fi
done

# The generators against a real testlib.h, when one is given.
testlib_dir=${TESTLIB_INCLUDE_DIR:-$(sed -n 's/^TESTLIB_INCLUDE_DIR:PATH=//p' "$build/CMakeCache.txt" 2>/dev/null)}
if [ -n "$testlib_dir" ] && [ -f "$testlib_dir/testlib.h" ]; then
  echo "compiling the testlib form of the generators against $testlib_dir/testlib.h"
  for p in "${programs[@]}"; do
    "$bin/single_source" "$p" --testlib -o "$work/src/$p.testlib.cpp" 2> /dev/null || continue
    if ! g++ "${flags[@]}" -isystem "$testlib_dir" "$work/src/$p.testlib.cpp" -o "$work/bin/$p.testlib" 2> "$work/bin/$p.testlib.log"; then
      cat "$work/bin/$p.testlib.log" >&2
      fail "compiling the testlib form of $p"
      continue
    fi
    while read -r name program args; do
      [ "$program" = "$p" ] || continue
      # shellcheck disable=SC2086
      "$bin/$p" $args > "$work/run/a.out" 2>&1 || true
      # shellcheck disable=SC2086
      "$work/bin/$p.testlib" $args > "$work/run/b.out" 2>&1 || true
      cmp -s "$work/run/a.out" "$work/run/b.out" || fail "the testlib form of $p differs on $name"
      checked=$((checked + 1))
    done < <(generator_lines hew 100)
  done
else
  echo "testlib form: skipped (no real testlib.h given: set TESTLIB_INCLUDE_DIR to a folder holding one)"
fi

if [ "$failures" -gt 0 ]; then
  echo "check_exports: $failures failures (${#programs[@]} programs, $checked runs compared)" >&2
  exit 1
fi
echo "check_exports: ${#programs[@]} programs exported and compiled alone, $checked runs identical to the CMake builds"
