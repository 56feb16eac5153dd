#!/usr/bin/env bash
# Builds every program and test twice, plainly and under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 4)

for variant in plain sanitize; do
  dir=build
  flags=(-DTESTS_REQUIRED=ON)
  if [ "$variant" = sanitize ]; then
    dir=build-san
    flags+=(-DSANITIZE=ON)
  fi
  echo "== $variant build in $dir"
  cmake -S . -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $variant tests"
  (cd "$dir" && ctest -j "$jobs" --output-on-failure)
done
