#!/usr/bin/python3
"""Side-by-side timing of velmor against ngspice and scikit-rf.

1. A ten-element L-C ladder (five series inductors, five shunt capacitors,
   with the designer's smallest parasitics) swept at 100 000 points:
   `velmor sweep` against ngspice's .ac analysis writing the output node and
   against scikit-rf cascading the same elements and writing GT and Zout.
2. A 200 000-point Touchstone file: `velmor analyse` against scikit-rf
   reading it and computing the same columns (S, K, mu1, mu2, maximum gain)
   with numpy and writing them.

Each side runs as its own process, --repeat times (the median run is shown),
and is timed from start to exit, output
included, in wall-clock and in processor time (the second hardly depends on
what else the machine runs); the results are checked against each other before any time is
printed. The peers come from deps/bench-packages.txt
(scripts/install-deps deps/bench-packages.txt).

Usage: bench/compare_peers.py [path/to/velmor] [--points N] [--file-points N] [--repeat N]
"""

import argparse
import math
import os
import resource
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# The ladder: 50-ohm low-pass sections, cut-off about 100 MHz.
L_SERIES = 79.5775e-9  # H
C_SHUNT = 31.831e-12  # F
R_SMALLEST = 1e-6  # ohm: series resistance of L and C
C_ACROSS_L = 1e-15  # F: capacitance across an inductor
L_OF_C = 1e-12  # H: series inductance of a capacitor
Z0 = 50.0
F_FROM, F_TO = 1e6, 1e9

# scikit-rf 0.15 still names numpy's removed aliases.
SKRF_PRELUDE = """
import numpy as np
np.complex = complex
np.float = float
np.int = int
import warnings
warnings.filterwarnings('ignore')
import skrf
"""


def circuit_file(path):
    lines = ["[Variablen]", "Zo= 50.000", "RG= 50.000", "f=100.00M", "ereff=  1.000", "Elemente=10",
             "Schaltung vertauscht=Nein"]
    for k in range(1, 11):
        if k % 2 == 1:
            lines += [f"[Element{k}]", "Anordnung=series", "Optimierung=nein", "Typ=L", "Lx=79.5775n",
                      "Rx=  1.00u", "Cx=  1.00f"]
        else:
            lines += [f"[Element{k}]", "Anordnung=shunt", "Optimierung=nein", "Typ=C", "Cx=31.831p",
                      "Lx=  1.00p", "Rx=  1.00u"]
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def spice_deck(path, out, points):
    deck = ["* ten-element ladder", "V1 src 0 AC 1", f"RG src n0 {Z0}"]
    node = "n0"
    for k in range(1, 11):
        if k % 2 == 1:  # series L with its resistance, capacitance across
            nxt = f"n{k}"
            deck += [f"RL{k} {node} m{k} {R_SMALLEST}", f"L{k} m{k} {nxt} {L_SERIES}",
                     f"CP{k} {node} {nxt} {C_ACROSS_L}"]
            node = nxt
        else:  # shunt C with its inductance and resistance
            deck += [f"C{k} {node} a{k} {C_SHUNT}", f"LS{k} a{k} b{k} {L_OF_C}", f"RS{k} b{k} 0 {R_SMALLEST}"]
    deck += [f"RLOAD {node} 0 {Z0}", ".control", "set filetype=ascii", "set wr_singlescale",
             f"ac lin {points} {F_FROM} {F_TO}", f"wrdata {out} v({node})", "quit", ".endc", ".end"]
    with open(path, "w") as f:
        f.write("\n".join(deck) + "\n")


SKRF_SWEEP = SKRF_PRELUDE + """
import sys, time
t0 = time.perf_counter()
points, out = int(sys.argv[1]), sys.argv[2]
f = np.linspace({f_from}, {f_to}, points)
w = 2 * np.pi * f
media = skrf.media.DefinedGammaZ0(skrf.Frequency.from_f(f, unit='hz'), z0={z0})
zl = 1 / (1 / ({r} + 1j * w * {l}) + 1j * w * {cp})
zc = {r} + 1j * (w * {lc} - 1 / (w * {c}))
series = media.resistor(zl)
shunt = media.shunt(media.resistor(zc) ** media.short())
ladder = series ** shunt ** series ** shunt ** series ** shunt ** series ** shunt ** series ** shunt
s = ladder.s
gt_db = 10 * np.log10(np.abs(s[:, 1, 0]) ** 2)
g = s[:, 1, 1]
zout = {z0} * (1 + g) / (1 - g)
np.savetxt(out, np.column_stack([f, s[:, 0, 0].real, s[:, 0, 0].imag, s[:, 1, 0].real, s[:, 1, 0].imag,
                                 s[:, 0, 1].real, s[:, 0, 1].imag, s[:, 1, 1].real, s[:, 1, 1].imag, gt_db,
                                 zout.real, zout.imag]), delimiter='\\t')
print(time.perf_counter() - t0)
""".format(f_from=F_FROM, f_to=F_TO, z0=Z0, r=R_SMALLEST, l=L_SERIES, cp=C_ACROSS_L, lc=L_OF_C, c=C_SHUNT)

SKRF_ANALYSE = SKRF_PRELUDE + """
import sys, time
t0 = time.perf_counter()
net = skrf.Network(sys.argv[1])
s = net.s
s11, s12, s21, s22 = s[:, 0, 0], s[:, 0, 1], s[:, 1, 0], s[:, 1, 1]
delta = s11 * s22 - s12 * s21
k = (1 - np.abs(s11) ** 2 - np.abs(s22) ** 2 + np.abs(delta) ** 2) / (2 * np.abs(s12 * s21))
mu1 = (1 - np.abs(s22) ** 2) / (np.abs(s21 * s12) + np.abs(s11 - delta * np.conj(s22)))
mu2 = (1 - np.abs(s11) ** 2) / (np.abs(s21 * s12) + np.abs(s22 - delta * np.conj(s11)))
ratio = np.abs(s21) / np.abs(s12)
kk = np.maximum(k, 1)
mag = np.where(k >= 1, ratio / (kk + np.sqrt(kk * kk - 1)), ratio)
np.savetxt(sys.argv[2], np.column_stack([net.f, s11.real, s11.imag, s21.real, s21.imag, s12.real, s12.imag,
                                         s22.real, s22.imag, k, mu1, mu2, 10 * np.log10(mag)]), delimiter='\\t')
print(time.perf_counter() - t0)
"""


def touchstone_file(path, points):
    with open(path, "w") as f:
        f.write("! benchmark device\n# GHZ S MA R 50\n")
        for i in range(points):
            a = 2 * math.pi * i / points
            f.write("%.6f %.6f %.3f %.6f %.3f %.6f %.3f %.6f %.3f\n" % (
                0.1 + 20.0 * i / points, 0.6 + 0.2 * math.sin(a), -60 - 50 * math.sin(a), 3 + math.cos(a),
                100 - 40 * a, 0.04 + 0.01 * math.sin(3 * a), 50 + 20 * a, 0.5, -30 - 20 * a))


class Timing:
    """Wall-clock seconds, and the processor seconds (user and system) the
    process used, which other work on the machine hardly changes."""

    def __init__(self, wall, cpu):
        self.wall, self.cpu = wall, cpu

    def __str__(self):
        return f"{self.wall:8.3f} s  (cpu {self.cpu:7.3f} s)"

    def ratio(self, other):
        return f"{self.wall / other.wall:6.1f} x faster (cpu {self.cpu / other.cpu:5.1f} x)"


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(command, stdout=None):
    cpu = children_cpu()
    start = time.perf_counter()
    run = subprocess.run(command, stdout=stdout, stderr=subprocess.PIPE, text=True)
    elapsed = time.perf_counter() - start
    if run.returncode != 0:
        sys.exit(f"{command[0]} failed: {run.stderr.strip()}")
    return Timing(elapsed, children_cpu() - cpu), run


def median_timed(repeat, command, out_path=None, pipe=False):
    """Runs the command `repeat` times; the run of median wall-clock time.
    One run of each side is at the mercy of what else the machine does."""
    results = []
    for _ in range(repeat):
        if out_path:
            with open(out_path, "w") as out:
                results.append(timed(command, stdout=out))
        else:
            results.append(timed(command, stdout=subprocess.PIPE if pipe else subprocess.DEVNULL))
    results.sort(key=lambda r: r[0].wall)
    return results[len(results) // 2]


def read_table(path, skip_header):
    rows = []
    with open(path) as f:
        if skip_header:
            next(f)
        for line in f:
            if line.strip():
                rows.append([float(x) for x in line.split()])
    return rows


def worst_difference(a, b, column_a, column_b):
    return max(abs(x[column_a] - y[column_b]) for x, y in zip(a, b))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("velmor", nargs="?", default=os.path.join(ROOT, "build/release/bin/velmor"))
    parser.add_argument("--points", type=int, default=100000)
    parser.add_argument("--file-points", type=int, default=200000)
    parser.add_argument("--repeat", type=int, default=5, help="runs of each side; the median is shown")
    args = parser.parse_args()

    with open("/proc/loadavg") as f:
        load = f.read().split()[:3]
    print(f"machine: {os.cpu_count()} cores, load average {' '.join(load)} (1, 5, 15 min)")

    with tempfile.TemporaryDirectory(prefix="velmor_peers.") as tmp:
        gpc = os.path.join(tmp, "ladder.gpc")
        circuit_file(gpc)
        velmor_out = os.path.join(tmp, "velmor_sweep.txt")
        t_velmor, _ = median_timed(args.repeat, [args.velmor, "sweep", gpc, "--from", str(F_FROM), "--to", str(F_TO),
                                                 "--points", str(args.points)], out_path=velmor_out)

        deck = os.path.join(tmp, "ladder.cir")
        spice_out = os.path.join(tmp, "spice.txt")
        spice_deck(deck, spice_out, args.points)
        t_spice, _ = median_timed(args.repeat, ["ngspice", "-b", deck])

        skrf_script = os.path.join(tmp, "sweep.py")
        with open(skrf_script, "w") as f:
            f.write(SKRF_SWEEP)
        skrf_out = os.path.join(tmp, "skrf_sweep.txt")
        t_skrf, run = median_timed(args.repeat, ["/usr/bin/python3", skrf_script, str(args.points), skrf_out],
                                   pipe=True)
        t_skrf_inner = float(run.stdout.split()[-1])

        v = read_table(velmor_out, True)
        sp = read_table(spice_out, False)  # f, Re v(out), Im v(out)
        sk = read_table(skrf_out, False)
        gt_spice = [[10 * math.log10(4 * (r[1] ** 2 + r[2] ** 2))] for r in sp]
        print(f"\nsweep, ten-element ladder, {args.points} points, output included")
        print(f"  agreement: GT |velmor - ngspice| <= {worst_difference(v, gt_spice, 9, 0):.1e} dB, "
              f"|velmor - scikit-rf| <= {worst_difference(v, sk, 9, 9):.1e} dB")
        print(f"  velmor sweep   {t_velmor}")
        print(f"  ngspice .ac    {t_spice}   velmor is {t_spice.ratio(t_velmor)}")
        print(f"  scikit-rf      {t_skrf}   velmor is {t_skrf.ratio(t_velmor)} "
              f"(without Python start and import: {t_skrf_inner:.3f} s, {t_skrf_inner / t_velmor.wall:.1f} x)")

        s2p = os.path.join(tmp, "device.s2p")
        touchstone_file(s2p, args.file_points)
        velmor_table = os.path.join(tmp, "velmor_analyse.txt")
        t_velmor, _ = median_timed(args.repeat, [args.velmor, "analyse", s2p], out_path=velmor_table)
        analyse_script = os.path.join(tmp, "analyse.py")
        with open(analyse_script, "w") as f:
            f.write(SKRF_ANALYSE)
        skrf_table = os.path.join(tmp, "skrf_analyse.txt")
        t_skrf, run = median_timed(args.repeat, ["/usr/bin/python3", analyse_script, s2p, skrf_table], pipe=True)
        t_skrf_inner = float(run.stdout.split()[-1])
        v = read_table(velmor_table, True)
        sk = read_table(skrf_table, False)
        print(f"\nanalyse, {args.file_points}-point Touchstone file, output included")
        print(f"  agreement: |S21| columns within {worst_difference(v, sk, 3, 3):.1e}, "
              f"K within {max(abs(a[9] - b[9]) / abs(b[9]) for a, b in zip(v, sk)):.1e} relative")
        print(f"  velmor analyse {t_velmor}")
        print(f"  scikit-rf      {t_skrf}   velmor is {t_skrf.ratio(t_velmor)} "
              f"(without Python start and import: {t_skrf_inner:.3f} s, {t_skrf_inner / t_velmor.wall:.1f} x)")


if __name__ == "__main__":
    main()
