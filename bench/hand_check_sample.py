#!/usr/bin/env python3
"""Draws carried dates at random from chronicles annotated with `nianhao --annotate --carry
--format jsonl`, for checking by hand: each with the text before it back to the last era date
the text names (at most 160 characters), the dates found in between, and what it was read as.

    hand_check_sample.py NIANHAO TABLES COUNT SEED TEXT...

COUNT dated carried dates are drawn from all the texts together, each text giving its share
by its number of dated carried dates.
"""
import json
import random
import subprocess
import sys


def main():
    nianhao, tables, count, seed, texts = sys.argv[1], sys.argv[2], int(sys.argv[3]), \
        int(sys.argv[4]), sys.argv[5:]
    pool = []
    for path in texts:
        out = subprocess.run([nianhao, "--tables", tables, "--annotate", "--carry", "--format",
                              "jsonl", path], capture_output=True, check=True).stdout
        dates = [json.loads(line) for line in out.decode().splitlines()]
        for i, d in enumerate(dates):
            if d["carried"] and d["year"] is not None:
                pool.append((path, dates, i))
    rng = random.Random(seed)
    picked = sorted(rng.sample(pool, count), key=lambda p: (p[0], p[2]))
    raws = {}
    for n, (path, dates, i) in enumerate(picked, 1):
        raw = raws.setdefault(path, open(path, "rb").read())
        d = dates[i]
        named = next((k for k in range(i - 1, -1, -1) if not dates[k]["carried"]), None)
        start = max(dates[named]["start"] if named is not None else 0, d["start"] - 1200)
        before = raw[start:d["start"]].decode("utf-8", "ignore")[-160:]
        between = [dates[k] for k in range(named if named is not None else 0, i)]
        flow = " · ".join(f"{b['text']}={b['year']}" for b in between[-6:]).replace("\n", "")
        after = raw[d["end"]:d["end"] + 30].decode("utf-8", "ignore")
        print(f"#{n} {path.rsplit('/', 1)[-1]} byte {d['start']}: 【{d['text']}】 → "
              f"{d['dynasty']} {d['era']} {d['year_in_era']} = {d['year']}"
              f" {d['date_text'] or ''}".replace("\n", ""))
        print(f"   flow: {flow}")
        print(f"   text: …{before}【{d['text']}】{after}…".replace("\n", "⏎"))


main()
