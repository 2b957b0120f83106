#!/usr/bin/env bash
# Times the first opening of one exercise of each type from outside, as a learner clicks it,
# against an empty Qt main window's menu click, and the peak memory after one exercise of
# every type and both games. Runs under its own Xvfb.
#
#   tools/open_timing.sh PROGRAM [RUNS] [DISPLAY] [TYPES...]
#
# PROGRAM is the built quorvane (next to its data folders); RUNS pairs per type (7). Each
# run starts the program afresh, so every opening is a first one; Quorvane and the empty
# window take turns. Prints per type the medians, the difference and the ratio
# quorvane / (empty + 40 ms), then the memory figures.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PROGRAM="$(realpath "$1")"; RUNS="${2:-7}"; DISP="${3:-:47}"; shift $(( $# < 3 ? $# : 3 ))
OUT="${TMPDIR:-/tmp}/open_timing.$$"; mkdir -p "$OUT"
cc -O2 -o "$OUT/open_timing" "$HERE/open_timing.c" -lX11 \
   /usr/lib/x86_64-linux-gnu/libXtst.so.6 /usr/lib/x86_64-linux-gnu/libXdamage.so.1
c++ -O2 -fPIC -std=c++17 -o "$OUT/empty_window" "$HERE/empty_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)

Xvfb "$DISP" -screen 0 1366x768x24 >/dev/null 2>&1 & XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$OUT"' EXIT
export DISPLAY="$DISP" XDG_RUNTIME_DIR="$OUT"; chmod 700 "$OUT"; sleep 1

# One title of each type and the keys that lead the menus to it (F10 opens the menu bar,
# Escape leaves it at the first title, Right moves along the titles, Down opens a menu).
declare -A KEYS=(
  [1]="Right Down Down Down Right"          [2]="Down Down Down Right"
  [3]="Down Down Down Down Down Right"      [4]="Right Down Down Right Down Down Down"
  [5]="Right Right Right Right Right Down Right Down Down Down"
  [6]="Right Right Down Down Down Down"      [7]="Down Down Down Down Down Right Down"
  [8]="Right Right Right Right Right Down Down Right Down Down Down Down Down Down"
  [9]="Down Right Down Down Down Down"       [10]="Down Down Down Right Down"
  [11]="Right Right Right Right Right Right Right Down Right"
  [12]="Right Down Down Down Down Down Down Down Down Right Down Down"
  [13]="Right Down Down Down Down Down"      [14]="Right Right Down Down Right Down"
  [15]="Right Right Right Right Right Down Down Right Down Down Down"
  [16]="Right Right Right Right Right Right Right Down Down Right"
  [17]="Right Right Right Right Right Right Right Down Right Down Down Down Down Down"
  [18]="Right Right Right Down Down Down Down Down Down Down Down Down Down Down"
  [19]="Right Right Right Down Down Down Down Down Down Down"
  [20]="Right Right Right Down Down Down Down Down Down Down Down Down Down Down Down Down"
  [21]="Right Right Right Right Down Right Down Down Down Down"
  [22]="Right Right Right Right Down Down Right Down Down Down Down Down"
  [23]="Right Right Right Right Down Down Down Right"
  [24]="Right Right Right Right Down Down Down Down Right"
  [25]="Right Right Right Right Down Down Down Down Down Right Down Down"
  [Hangman]="Right Right Right Right Right Right Right Down Down Down"
  [WordSearch]="Right Right Right Right Right Right Right Down Down Down Down"
)
FLOOR_KEYS="Down Right"
TYPES=("$@"); [ ${#TYPES[@]} -eq 0 ] && TYPES=($(seq 1 25))

start() {  # program -> pid, once its window is up, idle and has the keyboard
  "$1" >/dev/null 2>&1 & local pid=$!
  sleep 2  # past the splash and the start-up chain
  local w; w=$(xdotool search --onlyvisible --pid $pid | tail -1)
  xdotool windowfocus --sync "$w" || true
  echo $pid
}
stop() { kill "$1"; wait "$1" 2>/dev/null || true; }
click() { { "$OUT/open_timing" F10 Escape $1 || true; } | awk '/settled_ms/ {print $2}'; }
peak() { awk '/VmHWM/ {print $2}' /proc/$1/status; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

printf "%-10s %9s %9s %8s %7s\n" type quorvane empty diff ratio
for t in "${TYPES[@]}"; do
  : > "$OUT/q"; : > "$OUT/f"
  for _ in $(seq "$RUNS"); do
    p=$(start "$OUT/empty_window"); click "$FLOOR_KEYS" >> "$OUT/f"; stop $p
    p=$(start "$PROGRAM"); click "${KEYS[$t]}" >> "$OUT/q"; stop $p
  done
  q=$(median < "$OUT/q"); f=$(median < "$OUT/f")
  awk -v t="$t" -v q="$q" -v f="$f" 'BEGIN {printf "%-10s %9.1f %9.1f %8.1f %7.2f\n", t, q, f, q - f, q / (f + 40)}'
done

# Peak memory: one of each type and both games, against the empty window after its click.
p=$(start "$OUT/empty_window"); click "$FLOOR_KEYS" > /dev/null; floor=$(peak $p); stop $p
p=$(start "$PROGRAM")
for t in $(seq 1 25) Hangman WordSearch; do click "${KEYS[$t]}" > /dev/null; sleep 0.3; done
sleep 1; mine=$(peak $p); stop $p
awk -v m="$mine" -v f="$floor" 'BEGIN {printf "peak RSS (VmHWM): quorvane %.1f MiB, empty window %.1f MiB, ratio %.2f\n", m/1024, f/1024, m/f}'
