#!/usr/bin/env python3
"""Writes every character the game can draw, as one line of UTF-8, for cutting its fonts down.

    shown_characters.py OUT_FILE --text FILE... --sources DIR...

The characters are: printable ASCII and the Latin letters of Latin-1 and Latin Extended-A
(what a player may type in a save name), every character of the data folder's text files,
and every character the program's sources hold, written out or as a \\u escape. Comments are
read too: a few glyphs too many cost little, one too few draws a box. OUT_FILE is rewritten only
when the set changes, so that the fonts are cut again only then.
"""
import argparse
import pathlib
import re

TYPED = [range(0x20, 0x7F), range(0xA0, 0x180)]
SOURCE_SUFFIXES = {".cpp", ".h"}
ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")


def printable(c):
    return c >= " " and c != "\x7f" and not "\ud800" <= c <= "\udfff"


def source_characters(text):
    found = {c for c in text if ord(c) > 0x7E}
    for match in ESCAPE.finditer(text):
        found.add(chr(int(match.group(1) or match.group(2), 16)))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--text", nargs="*", default=[])
    parser.add_argument("--sources", nargs="*", default=[])
    args = parser.parse_args()

    shown = {chr(c) for r in TYPED for c in r}
    for name in args.text:
        shown |= set(pathlib.Path(name).read_text(encoding="utf-8"))
    for folder in args.sources:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES:
                shown |= source_characters(path.read_text(encoding="utf-8"))

    line = "".join(sorted(c for c in shown if printable(c))) + "\n"
    out = pathlib.Path(args.out)
    if not out.exists() or out.read_text(encoding="utf-8") != line:
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(line, encoding="utf-8")


if __name__ == "__main__":
    main()
