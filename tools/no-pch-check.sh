#!/usr/bin/env bash
# Builds every target (the game, its tests, benchmarks and tools) without the precompiled
# headers. With them, a file that forgot an include still builds, because the header was
# parsed in already; here it fails, as it would on a compiler or standard library that
# brings in less by itself. Runs no tests (tools/test.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset debug-no-pch >/dev/null
cmake --build --preset debug-no-pch
