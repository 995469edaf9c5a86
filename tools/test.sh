#!/usr/bin/env bash
# Builds everything (debug) and runs the whole test suite. With "asan" as the argument the
# same tests run built with AddressSanitizer and UndefinedBehaviorSanitizer; with "tsan",
# built with ThreadSanitizer (any race it finds fails the test); with "clang", built by clang
# against libc++, the pair Android's compiler uses.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
extra=()
[ "$preset" = "asan" ] && preset="asan-ubsan"
if [ "$preset" = "clang" ]; then
  preset="clang-libcxx"
  extra=(clang libc++-dev libc++abi-dev)
fi
tools/deps.sh "${extra[@]}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
