#!/usr/bin/env python3
"""Puts course files into the form the program reads: Windows-1252 text, CRLF line ends.

Files written as UTF-8 (as most editors do) are converted; files already in Windows-1252
are left as they are apart from their line ends. Usage: tools/normalise_course.py [FOLDER...]
(default: data/Exercises data/Notes data/Word_lists).
"""
import pathlib
import sys

def normalise(path: pathlib.Path) -> bool:
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8")
        if text.startswith("\ufeff"):
            text = text[1:]
    except UnicodeDecodeError:
        text = raw.decode("cp1252")
    text = text.replace("\r\n", "\n").replace("\r", "\n")
    # Typographic quotes and dashes are fine in Windows-1252; anything else is not.
    try:
        out = text.replace("\n", "\r\n").encode("cp1252")
    except UnicodeEncodeError as e:
        bad = text[e.start:e.end]
        line = text.count("\n", 0, e.start) + 1
        print(f"{path}:{line}: {bad!r} has no Windows-1252 character", file=sys.stderr)
        return False
    if out != raw:
        path.write_bytes(out)
        print(f"normalised {path}")
    return True

def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    folders = [pathlib.Path(a) for a in sys.argv[1:]] or [root / "data" / d for d in ("Exercises", "Notes", "Word_lists")]
    ok = True
    for folder in folders:
        files = [folder] if folder.is_file() else sorted(folder.glob("*.txt"))
        for f in files:
            ok &= normalise(f)
    return 0 if ok else 1

if __name__ == "__main__":
    sys.exit(main())
