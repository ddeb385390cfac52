#!/usr/bin/env bash
# The main job: build every program (not the test suites), then check the whole problem set: every
# test valid, every solver passing or failing as it should, the time limits.
# The HTML report is written to build/problemset/report.html; then every
# problem is written as a package of the open problem package format, and
# every statement as the page a contestant reads.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# New build trees use Ninja when it is there (a tree already configured keeps
# its generator): it schedules the build's several hundred targets with much
# less overhead than make.
command -v ninja >/dev/null && export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target programs
# The statement pages first, so that the check's report links each problem to
# its page; they are written again at the end, with the time limits the
# packages then state.
./build/bin/problemset statement >/dev/null || true
./build/bin/problemset check "$@"
# Every problem as an uploadable package: build/problemset/packages/<slug>/
# and <slug>.zip beside it.
./build/bin/problemset package "$@"
# Every statement as a page (build/problemset/statements/<slug>.html and
# index.html), with the time limit just written into its package.
exec ./build/bin/problemset statement
