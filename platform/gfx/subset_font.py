#!/usr/bin/env python3
"""Cuts a TrueType font down to the characters the game draws, drawing them as before.

    subset_font.py FONT CHARACTERS_FILE OUT_FONT [--rename FROM TO]

The game draws hinted glyphs with FreeType, from their outlines (never embedded bitmaps), with
no kerning or other layout features: the glyphs' outlines and instructions, the font's hinting
programs and tables, its metrics and the missing-glyph box stay as they were; layout tables,
bitmap strikes and glyph names go. --rename gives the cut font a family name of its own in
its name table, as a font licence may ask of a modified font (the file name stays).
The same input always gives the same bytes.
"""
import argparse
import pathlib

from fontTools import subset


def options():
    o = subset.Options()
    o.hinting = True
    o.notdef_glyph = True
    o.notdef_outline = True
    o.glyph_names = False
    o.layout_features = []
    o.name_IDs = ["*"]
    o.name_languages = ["*"]
    o.name_legacy = True
    o.prune_unicode_ranges = False
    o.recalc_bounds = False
    o.recalc_timestamp = False
    o.recalc_average_width = False
    o.drop_tables += ["GSUB", "GPOS", "GDEF", "kern", "BDF", "FFTM"]
    return o


def rename(font, old, new):
    for record in font["name"].names:
        if record.nameID in (0, 7, 13, 14):  # copyright, trademark and licence keep the name
            continue
        text = record.toUnicode()
        if old in text:
            record.string = text.replace(old, new)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("font")
    parser.add_argument("characters")
    parser.add_argument("out")
    parser.add_argument("--rename", nargs=2, metavar=("FROM", "TO"))
    args = parser.parse_args()

    o = options()
    font = subset.load_font(args.font, o)
    characters = pathlib.Path(args.characters).read_text(encoding="utf-8").strip("\n")
    subsetter = subset.Subsetter(o)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    if args.rename:
        rename(font, *args.rename)
    subset.save_font(font, args.out, o)


if __name__ == "__main__":
    main()
