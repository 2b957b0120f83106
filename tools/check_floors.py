#!/usr/bin/env python3
"""Checks that the program's sources keep to their floors and include no circle.

Every folder of the program stands on a floor; a source file may include headers of its own
folder and of the floors below, never of a higher floor nor of another folder on its own
floor. A unit (a .h with its .cpp) may not reach itself again through what it includes.
docs/architecture.md says what lives on each floor. Prints every breach and exits 1 if
there is one; run from anywhere: tools/check_floors.py [SOURCE_DIR]
"""
import os
import re
import sys

# Lowest first.
FLOORS = [
    ["content", "ui"],  # plain rules of the course files and run state; the thin layer over Qt
    ["users", "exercises/framework"],  # accounts and login dialogs; the frame every exercise stands on
    ["exercises/typed", "exercises/choice", "exercises/reading", "games", "notes", "pages"],
    ["app"],  # the program's entry, the main window and the menus
]
FLOOR_OF = {folder: n for n, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The floor folder a path lies in: the longest listed folder it starts with."""
    best = None
    for folder in FLOOR_OF:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def sources(root):
    for folder in FLOOR_OF:
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            # A listed subfolder is a folder of its own.
            dirnames[:] = [d for d in dirnames
                           if os.path.relpath(os.path.join(dirpath, d), root) not in FLOOR_OF]
            for name in filenames:
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    breaches = []
    units = {}
    for path in sorted(set(sources(root))):
        here = folder_of(path)
        unit = os.path.splitext(path)[0]
        units.setdefault(unit, set())
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            there = folder_of(included)
            if there is None:
                continue  # generated files (.moc) and the like
            if there != here and FLOOR_OF[there] >= FLOOR_OF[here]:
                where = "a higher floor" if FLOOR_OF[there] > FLOOR_OF[here] else "the same floor"
                breaches.append(f"{path}: includes {included}, from {where} ({there})")
            other = os.path.splitext(included)[0]
            if other != unit:
                units[unit].add(other)

    # Circles among units: strongly connected parts of more than one unit.
    index, low, stack, on_stack, circles = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(units.get(v, ())):
            if w not in units:
                continue
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                circles.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(units):
        if v not in index:
            visit(v)
    for part in circles:
        breaches.append("a circle of includes: " + " -> ".join(part))

    for line in breaches:
        print(line)
    print(f"floors: {len(units)} units, {len(breaches)} breaches")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
