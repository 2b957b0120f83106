#!/bin/sh
# Checks that every tracked C and C++ file is laid out as the repository's .clang-format
# says (Debian's clang-format, which tools/setup.sh installs). Prints the files that are
# not and exits 1; `clang-format -i FILE` lays one out.
set -eu
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed: run tools/setup.sh" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h' '*.c')
else  # an unpacked source tree
  files=$(find . -path ./build -prune -o -path './build-*' -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print)
fi
bad=0
for f in $files; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not laid out: $f"
    bad=$((bad + 1))
  fi
done
echo "format: $(echo "$files" | wc -w) files, $bad not laid out"
[ "$bad" -eq 0 ]
