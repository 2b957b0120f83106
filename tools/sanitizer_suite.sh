#!/usr/bin/env bash
# Builds and runs the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build folder of its own (build-asan), without the benchmarks, stopping at the first fault.
# Leaks are reported too; tools/lsan.supp names the only ones let pass (inside the system's
# libraries, never this program's). Arguments go to ctest.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QUORVANE_BUILD="$ROOT/build-asan"
export QUORVANE_CMAKE_ARGS="-DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp:print_suppressions=0"
exec "$ROOT/test" "$@"
