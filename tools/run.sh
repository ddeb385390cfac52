#!/usr/bin/env bash
# The main job: build every program, then play the local judge against the
# baseline cutting solver on the example test file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
./build/bin/hew_judge judge/examples/small.txt -- ./build/bin/hew_bitwise
