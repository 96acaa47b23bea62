#!/usr/bin/env python3
"""Static margin and phugoid damping against the CG's position for three
built-in models: where each stops being stable, and how the phugoid fares.
Run from the source tree: PYTHONPATH=build/test/python examples/cg_sweep.py [OUT.png]"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import airlark  # noqa: E402

MODELS = ["design", "trainer", "glider"]
SETUP = "0 throttle 50\n"


def damping(row, mode):
    found = [m["damping_ratio"] for m in row["modes"] if m["name"] == mode]
    return found[0] if found else None


def main(out="cg_sweep.png"):
    fig, (margin, phugoid) = plt.subplots(2, 1, sharex=True, figsize=(8, 6), dpi=100)
    for name in MODELS:
        # cg: every x position shifted alike, a shift of s mm moves the CG s mm forward.
        rows = airlark.sweep("cg", 0, 100, 51, SETUP, name)["rows"]
        label = airlark.Model.builtin(name).name_en or name
        shift = [r["value"] for r in rows]
        margin.plot(shift, [r["static_margin_percent"] for r in rows], label=label)
        points = [(r["value"], damping(r, "phugoid")) for r in rows if damping(r, "phugoid") is not None]
        phugoid.plot([p[0] for p in points], [p[1] for p in points], label=label)
    margin.axhline(0, color="grey", lw=0.6)
    phugoid.axhline(0, color="grey", lw=0.6)
    margin.set_ylabel("static margin (%)")
    phugoid.set_ylabel("phugoid damping ratio")
    phugoid.set_xlabel("CG shift forward (mm)")
    margin.set_title("Static margin and phugoid damping against the CG, throttle 50 %")
    margin.legend()
    fig.tight_layout()
    fig.savefig(out)
    print(out)


if __name__ == "__main__":
    main(*sys.argv[1:])
