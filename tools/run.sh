#!/usr/bin/env bash
# The main job: build every program (not the test suites), then check the whole problem set: every
# test valid, every solver passing or failing as it should, the time limits.
# The HTML report is written to build/problemset/report.html; then every
# problem is written as a package of the open problem package format.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target programs
./build/bin/problemset check "$@"
# Every problem as an uploadable package: build/problemset/packages/<slug>/
# and <slug>.zip beside it.
exec ./build/bin/problemset package "$@"
