#!/usr/bin/env bash
# Makes sure the build's tools are on this machine; installs what is missing
# from Debian's packages (a fresh machine of this kind has them all already).
#
#   bash tools/setup.sh              what the build, the tests and the main command need
#   bash tools/setup.sh --languages  also every compiler and interpreter of
#                                    problemset/languages.yaml (the test command's)
#   bash tools/setup.sh --pdf        also the TeX tools of `problemset statement --pdf`
set -euo pipefail
pdf=0
languages=0
for option in "$@"; do
  case "$option" in
    --pdf) pdf=1 ;;
    --languages) languages=1 ;;
    *) echo "usage: bash tools/setup.sh [--languages] [--pdf]" >&2; exit 2 ;;
  esac
done
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }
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
# Ninja schedules a tree of several hundred small targets with less overhead
# than make, and mold links the test suites in a fraction of ld's time; the
# scripts and the build use both when present.
command -v ninja >/dev/null || missing+=(ninja-build)
command -v mold >/dev/null || missing+=(mold)
# The fuzz targets (fuzz/run.sh): clang and its libFuzzer runtime.
command -v clang++ >/dev/null || missing+=(clang)
installed libclang-rt-14-dev || missing+=(libclang-rt-14-dev)
# The languages of problemset/languages.yaml, at the paths it names (a
# contest system runs the system's own, not a version manager's): the check
# builds a package's programs in any of them, and the tests build and run one
# of each. Python 2 has no Debian package any more: its row says it is not
# installed.
if [ "$languages" -eq 1 ]; then
  [ -x /usr/bin/python3 ] || missing+=(python3)
  [ -x /usr/bin/pypy3 ] || missing+=(pypy3)
  [ -x /usr/bin/javac ] || missing+=(default-jdk-headless)
  [ -x /usr/bin/kotlinc ] || missing+=(kotlin)
  [ -x /usr/bin/rustc ] || missing+=(rustc)
  [ -x /usr/bin/gccgo ] || missing+=(gccgo)
  [ -x /usr/bin/node ] || missing+=(nodejs)
fi
# problemset statement: the statements' LaTeX to HTML with MathML.
command -v pandoc >/dev/null || missing+=(pandoc)
# problemset statement --pdf: pdflatex run by latexmk, and pdfinfo/pdftotext
# for its test. Our statement class loads only LaTeX's base packages (article,
# geometry, array, longtable) and the Computer Modern fonts of texlive-base,
# so texlive-latex-base is all of TeX it needs. Installed without the packages
# they recommend: TeX's would pull in documentation and viewers.
missing_pdf=()
if [ "$pdf" -eq 1 ]; then
  command -v latexmk >/dev/null || missing_pdf+=(latexmk)
  installed texlive-latex-base || missing_pdf+=(texlive-latex-base)
  command -v pdftotext >/dev/null || missing_pdf+=(poppler-utils)
fi
if [ ${#missing[@]} -gt 0 ] || [ ${#missing_pdf[@]} -gt 0 ]; then
  echo "installing: ${missing[*]} ${missing_pdf[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q -o DPkg::Lock::Timeout=600
  [ ${#missing[@]} -eq 0 ] || $sudo_cmd apt-get install -y -q -o DPkg::Lock::Timeout=600 "${missing[@]}"
  [ ${#missing_pdf[@]} -eq 0 ] || $sudo_cmd apt-get install -y -q -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing_pdf[@]}"
fi
