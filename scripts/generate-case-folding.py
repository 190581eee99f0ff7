#!/usr/bin/env python3
"""Writes core/base/case_folding_table.inc, the simple case folding of Unicode (the mappings of
status C and S in CaseFolding.txt), from Debian's unicode-data package.

Usage: scripts/generate-case-folding.py [--check] [CaseFolding.txt]
--check compares the table in the tree with a fresh one and fails when they differ."""
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
target = root / "core" / "base" / "case_folding_table.inc"
args = [a for a in sys.argv[1:] if a != "--check"]
source = Path(args[0] if args else "/usr/share/unicode/CaseFolding.txt")

text = source.read_text(encoding="utf-8")
version = re.search(r"CaseFolding-([0-9.]+)\.txt", text)
pairs = []
for line in text.splitlines():
    line = line.split("#", 1)[0].strip()
    if not line:
        continue
    code, status, mapping = (field.strip() for field in line.split(";")[:3])
    if status in ("C", "S"):
        pairs.append((int(code, 16), int(mapping, 16)))
pairs.sort()

lines = [
    "// The simple case folding of Unicode %s (CaseFolding.txt, status C and S), sorted by code"
    % (version.group(1) if version else "?"),
    "// point. Written by scripts/generate-case-folding.py; do not edit by hand.",
]
lines += ["{0x%04X, 0x%04X}," % pair for pair in pairs]
table = "\n".join(lines) + "\n"

if "--check" in sys.argv[1:]:
    if target.read_text(encoding="utf-8") != table:
        sys.exit("%s differs from the table made from %s" % (target, source))
    print("%s matches %s (%d mappings)" % (target.name, source, len(pairs)))
else:
    target.write_text(table, encoding="utf-8")
    print("wrote %s (%d mappings)" % (target, len(pairs)))
