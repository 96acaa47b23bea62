#!/usr/bin/env python3
"""A pulse of up elevator from trim, and the speed oscillating back: the
phugoid the analysis predicts, its envelope drawn over the flown speed.
Run from the source tree: PYTHONPATH=build/test/python examples/phugoid.py [OUT.png]"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy  # noqa: E402

import airlark  # noqa: E402

MODEL = "trainer"
SETUP = "0 throttle 50\n"
PULSE = "0 start_trimmed\n100 elevator -4\n150 elevator 0\n"
TICKS = 3500


def main(out="phugoid.png"):
    analysis = airlark.analyse(SETUP, MODEL)
    phugoid = next(m for m in analysis["modes"] if m["name"] == "phugoid")
    trim = analysis["trim"]["speed_ms"]
    flight = airlark.fly(SETUP + PULSE, TICKS, MODEL)
    t, v = flight["time"], flight["airspeed"]

    # The envelope from the first swing past the pulse's own half period,
    # decaying (or growing) at the mode's real part.
    first = numpy.argmax(t >= 1.5 + phugoid["period_s"] / 2)
    swing = numpy.abs(v[first:first + int(phugoid["period_s"] * 100)] - trim)
    start = first + int(numpy.argmax(swing))
    envelope = swing.max() * numpy.exp(phugoid["real"] * (t[start:] - t[start]))

    fig, ax = plt.subplots(figsize=(8, 4.5), dpi=100)
    ax.plot(t, v, lw=1.2, label="flown airspeed")
    ax.plot(t[start:], trim + envelope, "k--", lw=1, label="predicted phugoid envelope")
    ax.plot(t[start:], trim - envelope, "k--", lw=1)
    ax.axhline(trim, color="grey", lw=0.6)
    ax.set_xlabel("time (s)")
    ax.set_ylabel("airspeed (m/s)")
    ax.set_title(f"{MODEL}: a 0.5 s pulse of 4° up elevator from trim; phugoid period "
                 f"{phugoid['period_s']:.1f} s, damping {phugoid['damping_ratio']:.2f}")
    ax.title.set_fontsize(10)
    ax.legend(loc="upper right")
    fig.tight_layout()
    fig.savefig(out)
    print(out)


if __name__ == "__main__":
    main(*sys.argv[1:])
