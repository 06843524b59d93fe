#!/usr/bin/python3
"""Balance report: plays the headless pilot over many seeds at several skills and prints, per
skill, the median and 10th/90th percentiles of run time, score and level reached, how often
objects are smashed and coins collected, and draws the survival curves (share of runs still going
against game time, one curve per skill) to a PNG.

    tools/balance/balance.py [--binary build/oinkahoy] [--skills 0.3,0.8,1.0] [--seeds 12]
                             [--runs 4] [--jobs 4] [--out balance.png] [--content-dir DIR]

Each seed is one process playing --runs runs in a row on a fresh save, as a player would; the
save's coin balance is checked against the sum of the runs' coins. Uses matplotlib from Debian's
python3-matplotlib.
"""
import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

LEVELS = ["Baby", "Easy", "Medium", "Hard", "Hogwild"]
RUN_LINE = re.compile(
    r"^run (\d+): score (\d+), melons (\d+), crates (\d+), coinks (\d+), level (\w+), time ([\d.]+) s$")
# A run is given up on (and counted as still going) after this much game time.
RUN_CAP_SECONDS = 25 * 60


def play(binary, skill, seed, runs, content_dir):
    with tempfile.TemporaryDirectory(prefix="oink-balance-") as data:
        command = [binary, "--headless", "--autoplay", "--seed", str(seed), "--runs", str(runs),
                   "--pilot-skill", str(skill), "--data-dir", data, "--seconds", str(runs * RUN_CAP_SECONDS)]
        if content_dir:
            command += ["--content-dir", content_dir]
        done = subprocess.run(command, capture_output=True, text=True, check=False)
        if done.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed: {done.stderr.strip()}")
        results = []
        for line in done.stdout.splitlines():
            m = RUN_LINE.match(line.strip())
            if m is None:
                raise RuntimeError(f"not a run line: {line!r}")
            results.append({"score": int(m[2]), "melons": int(m[3]), "crates": int(m[4]), "coinks": int(m[5]),
                            "level": LEVELS.index(m[6]), "time": float(m[7])})
        balance = None
        save = os.path.join(data, "save.json")
        if os.path.exists(save):
            with open(save, encoding="utf-8") as f:
                balance = json.load(f).get("coinksValue")
        return skill, seed, results, balance, runs - len(results)


def percentiles(values):
    if not values:
        return (float("nan"),) * 3
    if len(values) == 1:
        return values[0], values[0], values[0]
    q = statistics.quantiles(values, n=10, method="inclusive")
    return q[0], statistics.median(values), q[-1]


def minutes(seconds):
    if seconds != seconds:  # no runs
        return "-"
    return f"{int(seconds // 60)}:{int(seconds % 60):02d}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "..", "build", "oinkahoy"))
    parser.add_argument("--skills", default="0.3,0.8,1.0")
    parser.add_argument("--seeds", type=int, default=12)
    parser.add_argument("--runs", type=int, default=4, help="runs per seed, played in a row")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--out", default="balance.png")
    parser.add_argument("--content-dir", default="")
    args = parser.parse_args()
    skills = [float(s) for s in args.skills.split(",")]

    by_skill = {s: [] for s in skills}
    unfinished = {s: 0 for s in skills}
    mismatches = []
    jobs = [(s, seed) for s in skills for seed in range(1, args.seeds + 1)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play, args.binary, s, seed, args.runs, args.content_dir) for s, seed in jobs]
        for future in concurrent.futures.as_completed(futures):
            skill, seed, results, balance, missing = future.result()
            by_skill[skill].extend(results)
            unfinished[skill] += missing
            earned = sum(r["coinks"] for r in results)
            if missing == 0 and balance != earned:
                mismatches.append(f"skill {skill} seed {seed}: save holds {balance} coinks, runs earned {earned}")

    header = (f"{'skill':>5} {'runs':>4} | {'time p10':>8} {'median':>7} {'p90':>7} {'max':>6} | {'score p10':>9} {'median':>6} "
              f"{'p90':>5} | {'level p10':>9} {'median':>7} {'p90':>7} {'>=Medium':>8} | {'smash/min':>9} "
              f"{'coin/min':>8} {'still going':>11}")
    print(header)
    print("-" * len(header))
    for s in skills:
        runs = by_skill[s]
        t10, t50, t90 = percentiles([r["time"] for r in runs])
        s10, s50, s90 = percentiles([r["score"] for r in runs])
        levels = sorted(r["level"] for r in runs)
        l10, l50, l90 = (LEVELS[int(round(x))] for x in percentiles(levels)) if levels else ("-",) * 3
        medium = sum(1 for r in runs if r["level"] >= 2) / max(1, len(runs))
        played = sum(r["time"] for r in runs) / 60.0
        smash = sum(r["melons"] + r["crates"] for r in runs) / played if played else 0.0
        coins = sum(r["coinks"] for r in runs) / played if played else 0.0
        longest_run = max((r["time"] for r in runs), default=float("nan"))
        print(f"{s:>5.1f} {len(runs):>4} | {minutes(t10):>8} {minutes(t50):>7} {minutes(t90):>7} "
              f"{minutes(longest_run):>6} | {s10:>9.0f} "
              f"{s50:>6.0f} {s90:>5.0f} | {l10:>9} {l50:>7} {l90:>7} {medium:>8.0%} | {smash:>9.2f} {coins:>8.2f} "
              f"{unfinished[s]:>11}")
    print("coin balance:", "every save holds exactly the sum of its runs' coinks" if not mismatches else "MISMATCH")
    for m in mismatches:
        print("  " + m)

    fig, ax = plt.subplots(figsize=(8, 5), dpi=110)
    longest = max((r["time"] for runs in by_skill.values() for r in runs), default=60.0)
    grid = [longest * i / 400.0 for i in range(401)]
    for s in skills:
        times = [r["time"] for r in by_skill[s]]
        total = len(times) + unfinished[s]
        if total == 0:
            continue
        alive = [(sum(1 for t in times if t > g) + unfinished[s]) / total for g in grid]
        ax.plot([g / 60.0 for g in grid], alive, label=f"skill {s:.1f} ({total} runs)")
    ax.set_xlabel("game time (minutes)")
    ax.set_ylabel("share of runs still going")
    ax.set_ylim(0, 1.02)
    ax.set_xlim(left=0)
    ax.grid(alpha=0.3)
    ax.legend()
    ax.set_title("Oink Ahoy: survival of the pilot's runs")
    fig.tight_layout()
    fig.savefig(args.out)
    print(f"survival curves -> {args.out}")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
