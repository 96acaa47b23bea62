#!/usr/bin/env python3
"""Prints what the Python module costs: an hour of flight (360,000 ticks) into
numpy arrays, and the calling overhead of a one-tick flight.
Run from the build tree: PYTHONPATH=build/bench/python bench/python/bench_fly.py"""

import concurrent.futures
import os
import statistics
import time

import airlark

SCRIPT = "0 start\n0 throttle 100\n300 elevator -3\n"
HOUR = 360_000


def best_of(runs, call):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times), statistics.median(times)


def main():
    best, median = best_of(5, lambda: airlark.fly(SCRIPT, HOUR))
    print(f"fly, an hour ({HOUR} ticks) into arrays: best {best:.3f} s, median {median:.3f} s "
          f"({HOUR / best / 1e6:.2f} M ticks/s)")

    calls = 20_000
    best, median = best_of(5, lambda: [airlark.fly("", 1) for _ in range(calls)])
    print(f"fly, one tick, no events: best {best / calls * 1e6:.1f} us a call, median {median / calls * 1e6:.1f} us")
    events = [(0, "start"), (0, "throttle", 100)]
    best, median = best_of(5, lambda: [airlark.fly(events, 1) for _ in range(calls)])
    print(f"fly, one tick, two events as tuples: best {best / calls * 1e6:.1f} us a call, "
          f"median {median / calls * 1e6:.1f} us")

    # The GIL is let go while flying: setups fly side by side in threads.
    setups = [(SCRIPT, name) for name in airlark.Model.builtins()[:4]]
    ticks = 100_000
    serial, _ = best_of(3, lambda: [airlark.fly(s, ticks, m) for s, m in setups])
    workers = min(len(setups), os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        threaded, _ = best_of(3, lambda: list(pool.map(lambda a: airlark.fly(a[0], ticks, a[1]), setups)))
    print(f"fly, {len(setups)} setups of {ticks} ticks: one after another {serial:.3f} s, "
          f"in {workers} threads {threaded:.3f} s ({serial / threaded:.2f} times as fast)")


if __name__ == "__main__":
    main()
