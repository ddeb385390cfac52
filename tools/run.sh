#!/usr/bin/env bash
# The main job: build every program, then check the whole problem set: every
# test valid, every solver passing or failing as it should, the time limits.
# The HTML report is written to build/problemset/report.html.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
exec ./build/bin/problemset check "$@"
