#!/usr/bin/env python3
"""Builds the spring calculators' shipped tables, data/Default/MAT_BANE.CSV,
data/Default/MAT_BANE3.CSV and data/Default/Senkei_Bane.CSV, from the minimum
tensile strengths of the JIS spring-wire tables (data/README.md names each
source).

In MAT_BANE.CSV (tension and compression springs) each material's largest
allowable torsional stress is the minimum tensile strength times RATIO; in
MAT_BANE3.CSV (torsion springs) the allowable bending stress is the minimum
tensile strength times BENDING_RATIO; both in kgf/mm2. Each polynomial A4..A0
over the wire diameter d (mm) is the least-squares fit through the standard
sizes of the material's range. The script prints every fit's largest error and
refuses to write when a curve leaves its material chart (0.1 to 50 mm and 0 to
140 kgf/mm2; 0.1 to 20 mm and 0 to 2200 N/mm2 for the torsion springs)
anywhere in its range.

    python3 scripts/spring_tables.py          # check and write both files
    python3 scripts/spring_tables.py --check  # check, compare with the files
"""
import math
import sys

from shipped_tables import encode, write_or_check

KGF = 9.80665            # N per kgf
RATIO = 0.4              # allowable torsional stress / minimum tensile strength
CHART_MIN_D, CHART_MAX_D, CHART_MAX_TAU = 0.1, 50.0, 140.0
# JIS B 2704: the allowable bending stress of a torsion spring under static
# load is 0.8 x the tensile strength (1.6 x the compression spring's 0.5).
BENDING_RATIO = 0.8
BENDING_CHART_MAX_D, BENDING_CHART_MAX_SIGMA = 20.0, 2200.0 / KGF
MAX_RISE = 0.5           # kgf/mm2 a curve may climb at the end of its range
WEIGHT_POWERS = (0, 0.5, 1)  # weights d ** power of the fit, tried in order

# Shear moduli of JIS B 2704 (N/mm2), held in kgf/mm2 to one decimal so that
# the grid's SI column (G * 9.80665 rounded) shows the standard's value.
G_STEEL, G_STAINLESS, G_SUS631 = 78500, 68500, 73500
# Young's moduli of JIS B 2704 (N/mm2), held in kgf/mm2 to as many decimals as
# the grid's SI column needs to show the standard's value.
E_STEEL, E_STAINLESS, E_SUS631 = 206000, 186000, 196000

# Standard wire diameters (mm) of JIS G 3521 / G 3522 and G 4314, from 0.10 mm
# (the material chart begins there) to 12.0 mm (the largest shipped).
STANDARD_SIZES = [0.10, 0.12, 0.14, 0.16, 0.18, 0.20, 0.23, 0.26, 0.29, 0.32,
                  0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.80, 0.90,
                  1.00, 1.20, 1.40, 1.60, 1.80, 2.00, 2.30, 2.60, 2.90, 3.20,
                  3.50, 4.00, 4.50, 5.00, 5.50, 6.00, 6.50, 7.00, 8.00, 9.00,
                  10.0, 12.0]


def bands(table):
    """Expands a table of (largest size of a band, strength) into the strength
    of every standard size, for tables that give one value to a band."""
    out = []
    low = 0.0
    for upper, strength in table:
        for d in STANDARD_SIZES:
            if low < d <= upper + 1e-9:
                out.append((d, strength))
        low = upper
    return out


# Minimum tensile strengths (N/mm2) at the standard sizes.
SW_B = [  # JIS G 3521 Table 2: SW-B's lower limit (= SW-A's upper limit)
    (0.10, 2350), (0.12, 2300), (0.14, 2260), (0.16, 2210), (0.18, 2210),
    (0.20, 2210), (0.23, 2160), (0.26, 2110), (0.29, 2060), (0.32, 2010),
    (0.35, 2010), (0.40, 1960), (0.45, 1910), (0.50, 1910), (0.55, 1860),
    (0.60, 1810), (0.65, 1810), (0.70, 1770), (0.80, 1770), (0.90, 1770),
    (1.00, 1720), (1.20, 1670), (1.40, 1620), (1.60, 1570), (1.80, 1520),
    (2.00, 1470)]
SW_C = [  # JIS G 3521 Table 2: SW-C
    (0.10, 2700), (0.12, 2650), (0.14, 2600), (0.16, 2550), (0.18, 2500),
    (0.20, 2500), (0.23, 2450), (0.26, 2400), (0.29, 2350), (0.32, 2300),
    (0.35, 2300), (0.40, 2260), (0.45, 2210), (0.50, 2210), (0.55, 2160),
    (0.60, 2110), (0.65, 2110), (0.70, 2060), (0.80, 2010), (0.90, 2010),
    (1.00, 1960), (1.20, 1910), (1.40, 1860), (1.60, 1810), (1.80, 1770)]
SWP_A = [  # JIS G 3522 Table: SWP-A
    (0.50, 2300), (0.55, 2260), (0.60, 2210), (0.65, 2210), (0.70, 2160),
    (0.80, 2110), (0.90, 2110), (1.00, 2060), (1.20, 2010), (1.40, 1960),
    (1.60, 1910), (1.80, 1860), (2.00, 1810), (2.30, 1770)]
SWP_B = [  # JIS G 3522 Table: SWP-B
    (0.10, 3090), (0.12, 3040), (0.14, 2990), (0.16, 2940), (0.18, 2890),
    (0.20, 2840), (0.23, 2790), (0.26, 2750), (0.29, 2700), (0.32, 2650),
    (0.35, 2650), (0.40, 2600), (0.45, 2550), (0.50, 2550), (0.55, 2500),
    (0.60, 2450), (0.65, 2450), (0.70, 2400), (0.80, 2350), (0.90, 2300),
    (1.00, 2260), (1.20, 2210), (1.40, 2160), (1.60, 2110), (1.80, 2060),
    (2.00, 2010), (2.30, 1960), (2.60, 1960), (2.90, 1910), (3.20, 1860),
    (3.50, 1810), (4.00, 1810), (4.50, 1770), (5.00, 1770), (5.50, 1710),
    (6.00, 1670), (6.50, 1670), (7.00, 1620)]
SWP_V = [  # JIS G 3522 Table: SWP-V
    (1.00, 2010), (1.20, 1960), (1.40, 1910), (1.60, 1860), (1.80, 1810),
    (2.00, 1770), (2.30, 1720), (2.60, 1720), (2.90, 1720), (3.20, 1670),
    (3.50, 1670), (4.00, 1670), (4.50, 1620), (5.00, 1620), (5.50, 1570),
    (6.00, 1520)]
SWOSC_V = [  # JIS G 3561: SWOSC-V (rows published by a maker of the wire)
    (2.0, 1910), (3.0, 1860), (4.0, 1810), (5.0, 1760)]
# JIS G 4314 Table 3, one value to each band of sizes.
SUS_WPA = bands([(0.20, 1650), (0.60, 1600), (1.00, 1530), (1.40, 1450),
                 (2.00, 1400), (2.60, 1320), (4.00, 1230), (6.00, 1100),
                 (8.00, 1000)])
SUS_WPB = bands([(0.20, 2150), (0.40, 2050), (0.60, 1950), (1.00, 1850),
                 (1.40, 1750), (2.00, 1650), (2.60, 1550), (4.00, 1450),
                 (6.00, 1350), (8.00, 1270), (9.00, 1130), (10.0, 980),
                 (12.0, 880)])
SUS631_WPC = [p for p in bands([(0.20, 1950), (0.40, 1930), (0.60, 1850),
                                (1.00, 1800), (1.40, 1700), (2.00, 1600),
                                (2.60, 1500), (4.00, 1400), (6.00, 1300)])
              if p[0] >= 0.20]

# Rows in file order; row 4 is the one selected at first start: the carbon
# steel wire of the widest range, so that a first design of an ordinary
# spring finds its wire there.
MATERIALS = [
    ("SW-B", "硬鋼線B種", "JIS G 3521", G_STEEL, 7.85, SW_B),
    ("SW-C", "硬鋼線C種", "JIS G 3521", G_STEEL, 7.85, SW_C),
    ("SWP-A", "ピアノ線A種", "JIS G 3522", G_STEEL, 7.85, SWP_A),
    ("SWP-B", "ピアノ線B種", "JIS G 3522", G_STEEL, 7.85, SWP_B),
    ("SWP-V", "弁ばね用ピアノ線", "JIS G 3522", G_STEEL, 7.85, SWP_V),
    ("SWOSC-V", "弁ばね用シリコンクロム鋼オイルテンパー線", "JIS G 3561",
     G_STEEL, 7.85, SWOSC_V),
    ("SUS304-WPA", "ばね用ステンレス鋼線A種", "JIS G 4314 (SUS302/304N1/316-WPA同等)",
     G_STAINLESS, 7.9, SUS_WPA),
    ("SUS304-WPB", "ばね用ステンレス鋼線B種", "JIS G 4314 (SUS302/304N1-WPB同等)",
     G_STAINLESS, 7.9, SUS_WPB),
    ("SUS631J1-WPC", "ばね用ステンレス鋼線C種", "JIS G 4314", G_SUS631, 7.8,
     SUS631_WPC),
]

# The torsion springs' rows: the same wires with E; SWP-B from 0.29 mm, whose
# thinner sizes bend above the chart's 2200 N/mm2 (0.8 x 2750 at 0.26 mm).
TORSION_MATERIALS = [
    ("SW-B", "硬鋼線B種", "JIS G 3521", E_STEEL, 7.85, SW_B),
    ("SW-C", "硬鋼線C種", "JIS G 3521", E_STEEL, 7.85, SW_C),
    ("SWP-A", "ピアノ線A種", "JIS G 3522", E_STEEL, 7.85, SWP_A),
    ("SWP-B", "ピアノ線B種", "JIS G 3522", E_STEEL, 7.85, [p for p in SWP_B if p[0] >= 0.29]),
    ("SWP-V", "弁ばね用ピアノ線", "JIS G 3522", E_STEEL, 7.85, SWP_V),
    ("SWOSC-V", "弁ばね用シリコンクロム鋼オイルテンパー線", "JIS G 3561",
     E_STEEL, 7.85, SWOSC_V),
    ("SUS304-WPA", "ばね用ステンレス鋼線A種", "JIS G 4314 (SUS302/304N1/316-WPA同等)",
     E_STAINLESS, 7.9, SUS_WPA),
    ("SUS304-WPB", "ばね用ステンレス鋼線B種", "JIS G 4314 (SUS302/304N1-WPB同等)",
     E_STAINLESS, 7.9, SUS_WPB),
    ("SUS631J1-WPC", "ばね用ステンレス鋼線C種", "JIS G 4314", E_SUS631, 7.8,
     SUS631_WPC),
]

TORSION_HEADER = ["材料記号", "材料名称", "規格", "E(kgf/mm2)", "比重(g/cm3)",
                  "最小線径(mm)", "最大線径(mm)", "A4", "A3", "A2", "A1", "A0"]

HEADER = ["材料記号", "材料名称", "規格", "G(kgf/mm2)", "比重(g/cm3)",
          "最小線径(mm)", "最大線径(mm)", "A4", "A3", "A2", "A1", "A0"]


def solve(a, b):
    """Gaussian elimination with partial pivoting."""
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            f = m[r][c] / m[c][c]
            for k in range(c, n + 1):
                m[r][k] -= f * m[c][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][k] * x[k] for k in range(r + 1, n))) / m[r][r]
    return x


def fit(points, degree, power):
    """Least squares of a polynomial of `degree` in d, each size weighted by
    d ** power; the powers are taken of d / dmax so that the normal equations
    stay well conditioned. Returns A4..A0 (zeros above `degree`)."""
    scale = max(d for d, _ in points)
    xs = [d / scale for d, _ in points]
    ys = [y for _, y in points]
    ws = [d ** power for d, _ in points]
    n = degree + 1
    ata = [[sum(w * x ** (i + j) for x, w in zip(xs, ws)) for j in range(n)] for i in range(n)]
    aty = [sum(w * y * x ** i for x, y, w in zip(xs, ys, ws)) for i in range(n)]
    c = solve(ata, aty)
    coef = [c[i] / scale ** i for i in range(n)] + [0.0] * (4 - degree)
    return list(reversed(coef))  # A4, A3, A2, A1, A0


def poly(coef, d):
    a4, a3, a2, a1, a0 = coef
    return (((a4 * d + a3) * d + a2) * d + a1) * d + a0


def number(v):
    """Ten significant digits, upper-case exponent; rounding noise of a fit
    that is exact at a lower degree reads as 0."""
    return "0" if abs(v) < 1e-9 else "%.10G" % v


def held_modulus(n_per_mm2):
    """The modulus in kgf/mm2 with the fewest decimals (from one) whose grid
    text under SI units, Int(value x 9.80665 + 0.5), is the standard's value."""
    for decimals in range(1, 5):
        value = round(n_per_mm2 / KGF, decimals)
        if int(value * KGF + 0.5) == n_per_mm2:
            return value
    sys.exit("no held value shows %d" % n_per_mm2)


def build(materials=MATERIALS, ratio=RATIO, max_d=CHART_MAX_D, max_stress=CHART_MAX_TAU):
    rows, report = [], []
    for symbol, name, std, g_n, density, table in materials:
        points = [(d, ratio * s / KGF) for d, s in table]
        degree = min(4, len(points) - 2)
        dmin, dmax = table[0][0], table[-1][0]
        low, high = math.log10(dmin), math.log10(dmax)
        samples = [10 ** (low + (high - low) * k / 2000) for k in range(2001)]
        # Unweighted first. The sizes crowd at the thin end, so a curve may
        # climb at the thick end; a curve that climbs with the diameter would
        # rank thick wire above thin, so then the thick sizes get more weight.
        for power in WEIGHT_POWERS:
            coef = [float(number(c)) for c in fit(points, degree, power)]
            values = [poly(coef, d) for d in samples]
            rise = max(max(values[k:]) - values[k] for k in range(len(values)))
            if rise <= MAX_RISE:
                break
        else:
            sys.exit("%s climbs by %.2f kgf/mm2 within its range" % (symbol, rise))
        worst = max(((abs(poly(coef, d) - t), d, t) for d, t in points))
        if dmin < CHART_MIN_D or dmax > max_d or min(values) < 0 or max(values) > max_stress:
            sys.exit("%s leaves the material chart (%.1f..%.1f kgf/mm2)" % (symbol, min(values), max(values)))
        g = held_modulus(g_n)
        rows.append([symbol, name, std, number(g), number(density), number(dmin),
                     number(dmax)] + [number(c) for c in coef])
        report.append((symbol, g_n, g, dmin, dmax, len(points), degree, power, worst,
                       min(values), max(values), rise))
    return rows, report


def print_report(report, modulus):
    print("| Row | Symbol | %s (N/mm²) | %s (kgf/mm²) | d (mm) | sizes | degree, weight | largest error (kgf/mm²) | curve (kgf/mm²) |"
          % (modulus, modulus))
    print("|---|---|---|---|---|---|---|---|---|")
    for row, (symbol, g_n, g, dmin, dmax, n, deg, power, worst, lo, hi, rise) in enumerate(report, 1):
        err, d, t = worst
        print("| %d | %s | %d | %s | %s–%s | %d | %d, d^%s | %.2f (%.1f %%, at d = %s) | %.1f–%.1f |"
              % (row, symbol, g_n, number(g), number(dmin), number(dmax), n, deg, number(power),
                 err, 100 * err / t, number(d), lo, hi))


def main():
    rows, report = build()
    torsion_rows, torsion_report = build(TORSION_MATERIALS, BENDING_RATIO, BENDING_CHART_MAX_D,
                                         BENDING_CHART_MAX_SIGMA)
    files = {
        "MAT_BANE.CSV": encode([",".join(HEADER)] + [",".join(r) for r in rows]),
        "MAT_BANE3.CSV": encode([",".join(TORSION_HEADER)] + [",".join(r) for r in torsion_rows]),
        "Senkei_Bane.CSV": encode(["線径(mm)"] + [number(d) for d in STANDARD_SIZES]),
    }
    print_report(report, "G")
    print()
    print_report(torsion_report, "E")
    write_or_check(files)

if __name__ == "__main__":
    main()
