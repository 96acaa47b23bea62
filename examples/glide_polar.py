#!/usr/bin/env python3
"""The glide polar of each built-in model with the motor off: sink against
speed over the elevator's range, best glide and minimum sink marked.
Run from the source tree: PYTHONPATH=build/test/python examples/glide_polar.py [OUT.png]"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import airlark  # noqa: E402

MODELS = ["glider", "trainer", "design"]


def main(out="glide_polar.png"):
    fig, ax = plt.subplots(figsize=(8, 4.5), dpi=100)
    for i, name in enumerate(MODELS):
        polar = airlark.polar("0 throttle 0\n", name)
        label = airlark.Model.builtin(name).name_en or name
        line, = ax.plot([p["speed_ms"] for p in polar["rows"]], [-p["sink_ms"] for p in polar["rows"]], ".-",
                        label=label)
        for point, marker in ((polar["best_glide"], "o"), (polar["min_sink"], "s")):
            if point:
                ax.plot(point["speed_ms"], -point["sink_ms"], marker, color=line.get_color(), mfc="none", ms=9)
        if polar["best_glide"]:
            best = polar["best_glide"]
            ax.annotate(f"L/D {best['lift_to_drag']:.1f}", (best["speed_ms"], -best["sink_ms"]),
                        textcoords="offset points", xytext=(10, 8 - 14 * i), fontsize=8,
                        color=line.get_color())
    # The steep dives at full down elevator are off the interesting part.
    ax.set_xlim(2, 14)
    ax.set_ylim(-3, 0)
    ax.grid(alpha=0.3)
    ax.set_xlabel("airspeed (m/s)")
    ax.set_ylabel("vertical speed (m/s)")
    ax.set_title("Glide polars, motor off (circle: best glide, square: minimum sink)")
    ax.legend()
    fig.tight_layout()
    fig.savefig(out)
    print(out)


if __name__ == "__main__":
    main(*sys.argv[1:])
