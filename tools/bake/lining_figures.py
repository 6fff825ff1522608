#!/usr/bin/env python3
"""Writes a copy of a font whose digits are its tabular lining figures, so that a clock or a score keeps one
height and one width whatever it reads."""

import sys

from fontTools.ttLib import TTFont

DIGITS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]

source, target = sys.argv[1:3]
font = TTFont(source)
for table in font["cmap"].tables:
    if table.isUnicode():
        for value, name in enumerate(DIGITS):
            if ord("0") + value in table.cmap and name + ".tf" in font.getGlyphOrder():
                table.cmap[ord("0") + value] = name + ".tf"
font.save(target)
