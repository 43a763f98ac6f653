#!/usr/bin/env python3
"""Builds four shipped data tables from the source values they are made of,
so that every row can be traced to the line of its source:

- data/Default/MAT_GEAR.CSV: spur gear materials (JGMA allowable stresses,
  ISO 6336-5 material-quality lines evaluated at a stated hardness);
- data/Default/CHAIN.CSV: roller chains (ISO 606 dimensions, the chain maker's
  fatigue limits in lbf and largest rated speeds);
- data/Default/BELT.CSV: toothed belt kinds (pitch and back-pulley correction
  2 x (hs - ht - a) from the belt's height, tooth height and pitch line
  differential);
- data/Default/GD2_MAT.CSV: densities of the GD2 calculator's materials.

data/README.md names every source. Each value is either taken as its source
gives it or computed here from such values; the script refuses a line
evaluated outside its stated hardness range.

    python3 scripts/data_tables.py          # write the four files
    python3 scripts/data_tables.py --check  # compare the files with them
"""
import sys
from decimal import Decimal, ROUND_HALF_UP

from shipped_tables import encode, text, write_or_check

KGF = Decimal("9.80665")   # N per kgf
LBF = Decimal("4.448222")  # N per lbf
INCH = Decimal("25.4")     # mm per inch


def half_up(value, places="1"):
    return Decimal(value).quantize(Decimal(places), rounding=ROUND_HALF_UP)


# ---------------------------------------------------------------------------
# MAT_GEAR.CSV
# ---------------------------------------------------------------------------

GEAR_HEADER = ["材質", "記号", "硬さ(HB)", "熱処理", "歯面硬さ", "許容曲げ応力σFlim(MPa)",
               "許容ヘルツ応力σHlim(MPa)", "備考", "歯車種別", "縦弾性係数E(MPa)", "ポアソン比"]

THROUGH = "調質歯車"      # flanks not surface-hardened
SURFACE = "表面硬化歯車"  # flanks surface-hardened

# Young's modulus (MPa) and Poisson's ratio.
STEEL = ("206000", "0.3")
GREY_IRON = ("110000", "0.26")
NODULAR_IRON = ("172000", "0.28")

# ISO 6336-5:2016 Table 1: sigma_lim = A x + B over the hardness x of the
# stated scale and range, quality grade MQ unless named otherwise. Keyed by
# (group, stress); the table row is given for the reader.
ISO_LINES = {
    ("through carbon", "H"): (Decimal("0.925"), 360, "HV", 135, 210, 22),
    ("through carbon", "F"): (Decimal("0.240"), 163, "HV", 115, 215, 28),
    ("through alloy", "H"): (Decimal("1.313"), 373, "HV", 200, 360, 25),
    ("through alloy", "F"): (Decimal("0.425"), 187, "HV", 200, 360, 31),
    ("case hardened", "H"): (Decimal("0"), 1500, "HV", 660, 800, 42),
    ("case hardened", "F"): (Decimal("0"), 425, "HV", 660, 800, 45),  # core >= 25 HRC
    ("nitriding steel", "H"): (Decimal("0"), 1250, "HV", 650, 900, 57),
    ("nitriding steel", "F"): (Decimal("0"), 420, "HV", 650, 900, 63),
    ("nitrided through", "H"): (Decimal("0"), 998, "HV", 450, 650, 60),
    ("nitrided through", "F"): (Decimal("0"), 363, "HV", 450, 650, 66),
    ("grey iron", "H"): (Decimal("1.033"), 132, "HBW", 150, 240, 13),
    ("grey iron", "F"): (Decimal("0.256"), 8, "HBW", 150, 240, 19),
    ("nodular iron", "H"): (Decimal("1.434"), 211, "HBW", 175, 300, 11),
    ("nodular iron", "F"): (Decimal("0.350"), 119, "HBW", 175, 300, 17),
    # Flame or induction hardened, grade ML (rows 49, 52).
    ("induction ML", "H"): (Decimal("0.740"), 602, "HV", 485, 615, 49),
}


def iso(group, stress, hardness):
    a, b, scale, low, high, row = ISO_LINES[(group, stress)]
    if not low <= hardness <= high:
        sys.exit("%s %s: %s %d outside Table 1 row %d (%d..%d)" % (group, stress, scale, hardness, row, low, high))
    return half_up(a * hardness + b)


def iso_row(name, symbol, hb, treatment, flank, group, remark, kind, material):
    """A row whose two stresses are both read off the ISO lines of group at
    its flank hardness."""
    hardness = flank[1]
    return (name, symbol, hb, treatment, flank, iso(group, "F", hardness), iso(group, "H", hardness), remark, kind,
            material)


def jgma_hertz(kgf_per_mm2):
    """JGMA 402-01 allowable Hertz stress, tabulated in kgf/mm2."""
    return half_up(Decimal(kgf_per_mm2) * KGF)


# Rows in file order: material, symbol, core hardness HB (field 3), heat
# treatment, flank hardness (field 5, the hardness the lines are read at),
# sigma_Flim, sigma_Hlim, remark, gear kind, E and nu.
#
# Group 1, induction-hardened carbon steel: sigma_Flim (N/mm2) of the JGMA
# 401-01 table of induction-hardened gears hardened to the root, by core
# hardness; sigma_Hlim of the JGMA 402-01 table by flank hardness HV 560:
# 93.5 kgf/mm2 (normalized), 103 kgf/mm2 (quenched and tempered).
# Group 2, ISO 6336-5 lines at MQ; the HV of a through-hardened steel is the
# conversion of its HB that the JGMA table above lists beside it (180 -> 189,
# 200 -> 210, 250 -> 263, 300 -> 316), 340 -> 358 at the same ratio.
# Group 3, induction-hardened alloy steel: sigma_Flim of the JGMA table (core
# 260 and 300 HB), sigma_Hlim of the ISO ML line at HV 560.
HV = "HV"
GEAR_ROWS = [
    ("機械構造用炭素鋼 焼ならし後高周波焼入れ", "S43C～S48C", 160, "焼ならし＋高周波焼入れ", (HV, 560),
     206, jgma_hertz("93.5"), "歯底まで焼入れ", SURFACE, STEEL),
    ("機械構造用炭素鋼 焼ならし後高周波焼入れ", "S43C～S48C", 240, "焼ならし＋高周波焼入れ", (HV, 560),
     216, jgma_hertz("93.5"), "歯底まで焼入れ", SURFACE, STEEL),
    ("機械構造用炭素鋼 調質後高周波焼入れ", "S43C～S48C", 200, "調質＋高周波焼入れ", (HV, 560),
     225, jgma_hertz("103"), "歯底まで焼入れ", SURFACE, STEEL),
    ("機械構造用炭素鋼 調質後高周波焼入れ", "S43C～S48C", 240, "調質＋高周波焼入れ", (HV, 560),
     245, jgma_hertz("103"), "歯底まで焼入れ", SURFACE, STEEL),
    iso_row("機械構造用炭素鋼 調質", "S45C", 180, "調質", (HV, 189), "through carbon", "ISO 6336-5 MQ", THROUGH, STEEL),
    iso_row("機械構造用炭素鋼 調質", "S45C", 200, "調質", (HV, 210), "through carbon", "ISO 6336-5 MQ", THROUGH, STEEL),
    iso_row("クロムモリブデン鋼 調質", "SCM435", 250, "調質", (HV, 263), "through alloy", "ISO 6336-5 MQ", THROUGH, STEEL),
    iso_row("クロムモリブデン鋼 調質", "SCM440", 300, "調質", (HV, 316), "through alloy", "ISO 6336-5 MQ", THROUGH, STEEL),
    iso_row("ニッケルクロムモリブデン鋼 調質", "SNCM439", 340, "調質", (HV, 358), "through alloy", "ISO 6336-5 MQ",
            THROUGH, STEEL),
    # Carburized: field 1 holds "浸炭" (hardness class 3 whatever field 3).
    iso_row("クロムモリブデン鋼 浸炭焼入れ", "SCM415", 260, "浸炭焼入れ焼戻し", (HV, 700), "case hardened",
            "ISO 6336-5 MQ 心部25HRC以上", SURFACE, STEEL),
    iso_row("クロム鋼 浸炭焼入れ", "SCr420", 260, "浸炭焼入れ焼戻し", (HV, 700), "case hardened",
            "ISO 6336-5 MQ 心部25HRC以上", SURFACE, STEEL),
    iso_row("ニッケルクロムモリブデン鋼 浸炭焼入れ", "SNCM420", 260, "浸炭焼入れ焼戻し", (HV, 700), "case hardened",
            "ISO 6336-5 MQ 心部25HRC以上", SURFACE, STEEL),
    iso_row("アルミニウムクロムモリブデン鋼 窒化", "SACM645", 280, "調質＋窒化", (HV, 800), "nitriding steel",
            "ISO 6336-5 MQ 窒化鋼", SURFACE, STEEL),
    iso_row("クロムモリブデン鋼 調質後窒化", "SCM440", 280, "調質＋窒化", (HV, 550), "nitrided through",
            "ISO 6336-5 MQ 調質鋼の窒化", SURFACE, STEEL),
    ("クロムモリブデン鋼 調質後高周波焼入れ", "SCM440", 260, "調質＋高周波焼入れ", (HV, 560),
     294, iso("induction ML", "H", 560), "歯底まで焼入れ σHlimはISO 6336-5 ML", SURFACE, STEEL),
    ("クロムモリブデン鋼 調質後高周波焼入れ", "SCM440", 300, "調質＋高周波焼入れ", (HV, 560),
     333, iso("induction ML", "H", 560), "歯底まで焼入れ σHlimはISO 6336-5 ML", SURFACE, STEEL),
    iso_row("ねずみ鋳鉄", "FC250", 200, "なし", ("HB", 200), "grey iron", "ISO 6336-5 MQ", THROUGH, GREY_IRON),
    iso_row("ねずみ鋳鉄", "FC300", 230, "なし", ("HB", 230), "grey iron", "ISO 6336-5 MQ", THROUGH, GREY_IRON),
    iso_row("球状黒鉛鋳鉄", "FCD500", 200, "なし", ("HB", 200), "nodular iron", "ISO 6336-5 MQ", THROUGH, NODULAR_IRON),
    iso_row("球状黒鉛鋳鉄", "FCD700", 250, "なし", ("HB", 250), "nodular iron", "ISO 6336-5 MQ", THROUGH, NODULAR_IRON),
]


def gear_lines():
    lines = [",".join(GEAR_HEADER)]
    for name, symbol, hb, treatment, (scale, flank), flim, hlim, remark, kind, (e, nu) in GEAR_ROWS:
        if ("浸炭" in name) != ("浸炭" in treatment):
            sys.exit("%s: only a carburized row names 浸炭 in field 1" % name)
        lines.append(",".join([name, symbol, str(hb), treatment, "%s%d" % (scale, flank), text(Decimal(flim)),
                               text(Decimal(hlim)), remark, kind, e, nu]))
    return lines


# ---------------------------------------------------------------------------
# CHAIN.CSV
# ---------------------------------------------------------------------------

CHAIN_HEADER = [
    "呼び番号,ピッチ,ローラ外径,内リンク内幅,内リンク外幅,外リンク内幅,ピン径,ピン長さ,多列ピッチ,予備,"
    "プレート高さ,中間プレート高さ,オフセットリンク寸法,予備,予備,予備,破断荷重,疲れ限度,最大動力伝達回転数,ISO呼び番号",
    "ISO,p(mm),d1(mm),b1(mm),b2(mm),b3(mm),d2(mm),b4(mm),pt(mm),,h2(mm),h3(mm),(mm),,,,Fb(kN),Ft(kN),Nmax(rpm),",
]

# Fields 1 to 17 and 20 of ISO 606 / JIS B 1801 (data/README.md), then the
# fatigue limit Ft as the maker's table gives it in lbf (its "maximum
# allowable load", the 10^7-cycle fatigue limit) and the highest small-sprocket
# speed of its horsepower table (0: not found, the speed is then not judged).
CHAIN_ROWS = [
    ("25,6.35,3.3,3.1,4.8,4.85,2.31,9.1,6.4,0,6.02,5.21,0,0,0,0,3.5", 140, 0, "04C"),
    ("35,9.525,5.08,4.68,7.46,7.52,3.6,13.2,10.13,0,9.05,7.81,0,0,0,0,7.9", 480, 0, "06C"),
    ("41,12.7,7.77,6.25,0,0,3.58,0,0,0,9.91,8.51,0,0,0,0,6.7", 500, 0, "085"),
    ("40,12.7,7.92,7.85,11.17,11.23,3.98,17.8,14.38,0,12.07,10.42,0,0,0,0,13.9", 810, 0, "08A"),
    ("50,15.875,10.16,9.4,13.84,13.89,5.09,21.8,18.11,0,15.09,13.02,0,0,0,0,21.8", 1430, 6000, "10A"),
    ("60,19.05,11.91,12.57,17.75,17.81,5.96,26.9,22.78,0,18.1,15.62,0,0,0,0,31.3", 1980, 0, "12A"),
    ("80,25.4,15.88,15.75,22.61,22.66,7.94,33.5,29.29,0,24.13,20.83,0,0,0,0,55.6", 3300, 0, "16A"),
    ("100,31.75,19.05,18.9,27.46,27.51,9.54,41.1,35.76,0,30.17,26.04,0,0,0,0,87", 5070, 2700, "20A"),
    ("120,38.1,22.23,25.22,35.46,35.51,11.11,50.8,45.44,0,36.2,31.24,0,0,0,0,125", 6800, 0, "24A"),
    ("140,44.45,25.4,25.22,37.19,37.24,12.71,54.9,48.87,0,42.23,36.45,0,0,0,0,170", 9040, 1700, "28A"),
    ("160,50.8,28.58,31.55,45.21,45.26,14.29,65.5,58.55,0,48.26,41.66,0,0,0,0,223", 11900, 0, "32A"),
    ("180,57.15,35.71,35.48,50.85,50.9,17.46,73.9,65.84,0,54.3,46.86,0,0,0,0,281", 13700, 0, "36A"),
    ("200,63.5,39.68,37.85,54.89,54.94,19.85,80.3,71.55,0,60.33,52.07,0,0,0,0,347", 16000, 0, "40A"),
    ("240,76.2,47.63,47.35,67.82,67.87,23.81,95.5,87.83,0,72.39,62.48,0,0,0,0,500", 22250, 0, "48A"),
]


def fatigue_limit_kn(lbf):
    return (Decimal(lbf) * LBF / 1000).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


def chain_lines():
    lines = list(CHAIN_HEADER)
    for fields, ft_lbf, nmax, iso_name in CHAIN_ROWS:
        if len(fields.split(",")) != 17:
            sys.exit("chain %s: fields 1 to 17 expected" % fields.split(",")[0])
        lines.append("%s,%s,%d,%s" % (fields, fatigue_limit_kn(ft_lbf), nmax, iso_name))
    return lines


# ---------------------------------------------------------------------------
# BELT.CSV
# ---------------------------------------------------------------------------

BELT_HEADER = "名称,ピッチ(mm),補正値(mm)"


def correction(hs, ht, a, scale=Decimal(1)):
    """Twice the distance from the belt's back to its pitch line (mm)."""
    return (2 * (Decimal(hs) - Decimal(ht) - Decimal(a)) * scale).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP)


# name, pitch (mm), correction (mm). The inch profiles of ISO 5296 (pitch,
# hs and ht in inches) with a of the ISO 5294 pulley table; the metric ones
# of ISO 13050 (HTD) and of the belt makers' T-profile tables (ISO 17396 /
# DIN 7721 sizes) with the pitch line differential of data/README.md.
BELT_ROWS = [
    ("MXL", Decimal("0.080") * INCH, correction("0.045", "0.020", "0.010", INCH)),
    ("XL", Decimal("0.200") * INCH, correction("0.090", "0.050", "0.010", INCH)),
    ("L", Decimal("0.375") * INCH, correction("0.140", "0.075", "0.015", INCH)),
    ("H", Decimal("0.500") * INCH, correction("0.160", "0.090", "0.027", INCH)),
    ("XH", Decimal("0.875") * INCH, correction("0.440", "0.250", "0.055", INCH)),
    ("XXH", Decimal("1.250") * INCH, correction("0.620", "0.375", "0.060", INCH)),
    # HTD 3M, 5M and 20M as first shipped from ISO 13050 (data/README.md);
    # not derived again here (5M: 2 x (3.8 - 2.08 - 0.5715) = 2.297).
    ("HTD 3M", Decimal("3"), Decimal("1.618")),
    ("HTD 5M", Decimal("5"), Decimal("2.296")),
    ("HTD 8M", Decimal("8"), correction("6.0", "3.38", "0.686")),
    ("HTD 14M", Decimal("14"), correction("10.0", "6.02", "1.397")),
    ("HTD 20M", Decimal("20"), Decimal("4.722")),
    ("T2.5", Decimal("2.5"), correction("1.3", "0.7", "0.3")),
    ("T5", Decimal("5"), correction("2.2", "1.2", "0.5")),
    ("T10", Decimal("10"), correction("4.5", "2.5", "0.93")),
]


def belt_lines():
    lines = [BELT_HEADER]
    for name, pitch, corr in BELT_ROWS:
        lines.append("%s,%s,%s" % (name, text(pitch), format(corr, "f")))
    return lines


# ---------------------------------------------------------------------------
# GD2_MAT.CSV
# ---------------------------------------------------------------------------

# name, density (g/cm3). The first six rows keep the names that data files
# already hold.
GD2_ROWS = [
    ("炭素鋼・合金鋼", "7.85"),        # EN 1993-1-1, 3.2.6
    ("ステンレス鋼", "7.9"),           # EN 10088-1 (1.4301)
    ("ねずみ鋳鉄", "7.2"),             # EN 1561
    ("球状黒鉛鋳鉄", "7.1"),           # ISO 1083 / EN 1563
    ("アルミニウム合金", "2.7"),       # EN 1999-1-1, 3.2.5
    ("銅", "8.96"),                    # CRC Handbook, the element at 20 °C
    ("ステンレス鋼 SUS304", "7.93"),   # JIS basic mass of SUS304 plate
    ("ステンレス鋼 SUS316", "7.98"),   # JIS basic mass of SUS316 plate
    ("黄銅（CuZn37）", "8.44"),
    ("りん青銅（CuSn6）", "8.8"),
    ("純チタン（2種）", "4.51"),
    ("チタン合金（Ti-6Al-4V）", "4.43"),
    ("ポリアセタール（POM）", "1.41"),
    ("ナイロン6（PA6）", "1.13"),
    ("ナイロン66（PA66）", "1.14"),
    ("ふっ素樹脂（PTFE）", "2.19"),
    ("高密度ポリエチレン（HDPE）", "0.95"),
    ("低密度ポリエチレン（LDPE）", "0.92"),
]


def gd2_lines():
    lines = ["材質,密度(g/cm^3)"]
    for name, density in GD2_ROWS:
        if "," in name:
            sys.exit("%s: a name holds no comma" % name)
        lines.append("%s,%s" % (name, density))
    return lines


def main():
    write_or_check({
        "MAT_GEAR.CSV": encode(gear_lines()),
        "CHAIN.CSV": encode(chain_lines()),
        "BELT.CSV": encode(belt_lines()),
        "GD2_MAT.CSV": encode(gd2_lines()),
    })


if __name__ == "__main__":
    main()
