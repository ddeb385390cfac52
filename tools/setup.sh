#!/usr/bin/env bash
# Makes sure the build's tools are on this machine; installs what is missing
# from Debian's packages (a fresh machine of this kind has them all already).
set -euo pipefail
missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
command -v ctest >/dev/null || missing+=(cmake)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
[ -f /usr/include/yaml-cpp/yaml.h ] || missing+=(libyaml-cpp-dev)
[ -f /usr/include/zip.h ] || missing+=(libzip-dev)
# A rebuild after a small change takes seconds: every tree compiles through
# ccache when it is there.
command -v ccache >/dev/null || missing+=(ccache)
# The fuzz targets (fuzz/run.sh): clang and its libFuzzer runtime.
command -v clang++ >/dev/null || missing+=(clang)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'ok installed' || missing+=(libclang-rt-14-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q -o DPkg::Lock::Timeout=600
  $sudo_cmd apt-get install -y -q -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
