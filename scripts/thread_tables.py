#!/usr/bin/env python3
"""Writes the screw tension calculator's thread tables data/Default/Neji_Nami.CSV
(ISO metric coarse threads) and data/Default/Neji_Hoso.CSV (ISO metric fine
threads); with --check, compares the files with what it would write.

Sources:
- Nominal diameters and pitches: ISO 261 (JIS B 0205-2), table 1, the sizes
  of first and second choice from 1 mm to 68 mm with their coarse pitch and
  their fine pitches. M14 x 1.25 (for spark plugs only) is left out.
- Minor diameter d1: the basic minor diameter of ISO 724 (JIS B 0205-3),
  D1 = d - 2 x 5/8 H = d - 1.082532 P with H = 0.866025 P, rounded to three
  decimals as ISO 724 tabulates it.

Layout (the calculator's): two title lines, then one thread a line:
designation, pitch P, major diameter d, minor diameter d1 (mm). Rows stand in
ascending d and, for one d, ascending d1 (larger pitch first), so that the
calculator's load search finds the smallest thread. CP932 with CR LF.
"""
from decimal import Decimal, ROUND_HALF_UP

from shipped_tables import encode, text, write_or_check

# d: (coarse pitch, fine pitches largest first)
ISO_261 = [
    ("1", "0.25", ["0.2"]),
    ("1.1", "0.25", ["0.2"]),
    ("1.2", "0.25", ["0.2"]),
    ("1.4", "0.3", ["0.2"]),
    ("1.6", "0.35", ["0.2"]),
    ("1.8", "0.35", ["0.2"]),
    ("2", "0.4", ["0.25"]),
    ("2.2", "0.45", ["0.25"]),
    ("2.5", "0.45", ["0.35"]),
    ("3", "0.5", ["0.35"]),
    ("3.5", "0.6", ["0.35"]),
    ("4", "0.7", ["0.5"]),
    ("4.5", "0.75", ["0.5"]),
    ("5", "0.8", ["0.5"]),
    ("6", "1", ["0.75"]),
    ("7", "1", ["0.75"]),
    ("8", "1.25", ["1", "0.75"]),
    ("10", "1.5", ["1.25", "1", "0.75"]),
    ("12", "1.75", ["1.5", "1.25", "1"]),
    ("14", "2", ["1.5", "1"]),
    ("16", "2", ["1.5", "1"]),
    ("18", "2.5", ["2", "1.5", "1"]),
    ("20", "2.5", ["2", "1.5", "1"]),
    ("22", "2.5", ["2", "1.5", "1"]),
    ("24", "3", ["2", "1.5", "1"]),
    ("27", "3", ["2", "1.5", "1"]),
    ("30", "3.5", ["3", "2", "1.5", "1"]),
    ("33", "3.5", ["3", "2", "1.5"]),
    ("36", "4", ["3", "2", "1.5"]),
    ("39", "4", ["3", "2", "1.5"]),
    ("42", "4.5", ["4", "3", "2", "1.5"]),
    ("45", "4.5", ["4", "3", "2", "1.5"]),
    ("48", "5", ["4", "3", "2", "1.5"]),
    ("52", "5", ["4", "3", "2", "1.5"]),
    ("56", "5.5", ["4", "3", "2", "1.5"]),
    ("60", "5.5", ["4", "3", "2", "1.5"]),
    ("64", "6", ["4", "3", "2", "1.5"]),
    ("68", "6", ["4", "3", "2", "1.5"]),
]

MINOR_FACTOR = Decimal("1.082532")  # 2 x 5/8 x 0.866025


def minor(d, p):
    return (Decimal(d) - MINOR_FACTOR * Decimal(p)).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP)


def table(fine):
    title = "メートル細目ねじ" if fine else "メートル並目ねじ"
    lines = [title + "（ISO 261 / ISO 724）", "呼び,ピッチ P,外径 d,谷の径 d1"]
    for d, coarse, fines in ISO_261:
        for p in (fines if fine else [coarse]):
            name = f"M{d}×{p}" if fine else f"M{d}"
            lines.append(f"{name},{p},{d},{text(minor(d, p))}")
    assert len(lines) - 2 <= 301
    return encode(lines)


def main():
    write_or_check({"Neji_Nami.CSV": table(False), "Neji_Hoso.CSV": table(True)})

if __name__ == "__main__":
    main()
