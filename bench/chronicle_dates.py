#!/usr/bin/env python3
"""How well nianhao dates chronicles: for each text, the dates `--annotate --carry --format
jsonl` finds, those that name their era and those carried from the context, how many got a
year or a day, and what became of the day signs: of every sexagenary day sign in the main
text (outside interlinear notes in parentheses), how many were dated, and whether each
dated one lies in its month (the day's sign equals the sign written). With --sample N, N
dated dates picked at random (fixed seed) with the text around them, for checking by hand.

    chronicle_dates.py NIANHAO TABLES TEXT... [--sample N] [--seed S]
"""
import json
import random
import subprocess
import sys

STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
# Forms of the branches that printed editions use (丁夘 for 丁卯), as the reader folds them.
BRANCH_FORMS = {"夘": "卯"}


def sign_at(text, i):
    """The sexagenary sign starting at character i, or None."""
    if i + 1 >= len(text) or text[i] not in STEMS:
        return None
    b = BRANCH_FORMS.get(text[i + 1], text[i + 1])
    if b not in BRANCHES:
        return None
    s, k = STEMS.index(text[i]), BRANCHES.index(b)
    return text[i] + b if s % 2 == k % 2 else None


def main_text_signs(text):
    """Character offsets of the day signs outside interlinear notes, the year signs of
    headings and 歲在 left out."""
    signs, in_note = [], False
    for i, ch in enumerate(text):
        if ch == "(":
            in_note = True
        elif ch == ")":
            in_note = False
        elif not in_note and sign_at(text, i):
            before = text[max(0, i - 2):i]
            if before.endswith("歲在") or before.endswith("嵗在") or before.endswith("歲次"):
                continue
            signs.append(i)
    return signs


def main():
    args = sys.argv[1:]
    sample, seed = 0, 24
    if "--sample" in args:
        k = args.index("--sample")
        sample = int(args[k + 1])
        del args[k:k + 2]
    if "--seed" in args:
        k = args.index("--seed")
        seed = int(args[k + 1])
        del args[k:k + 2]
    nianhao, tables, texts = args[0], args[1], args[2:]
    rng = random.Random(seed)
    for path in texts:
        raw = open(path, "rb").read()
        out = subprocess.run([nianhao, "--tables", tables, "--annotate", "--carry",
                              "--format", "jsonl", path], capture_output=True, check=True).stdout
        dates = [json.loads(line) for line in out.decode().splitlines()]
        named = [d for d in dates if not d["carried"]]
        carried = [d for d in dates if d["carried"]]

        def dated(d):
            return d["year"] is not None or bool(d.get("readings"))

        def has_day(d):
            return d["jdn"] is not None or any(r.get("jdn") is not None for r in d.get("readings") or [])

        # Character offsets of each dated day's sign, from the byte offsets.
        text = raw.decode("utf-8")
        char_at = {}
        pos = 0
        for i, ch in enumerate(text):
            char_at[pos] = i
            pos += len(ch.encode())
        char_at[pos] = len(text)
        signs = main_text_signs(text)
        sign_set = set(signs)
        dated_signs, wrong_signs, carried_signs, carried_dated = set(), 0, 0, 0
        for d in dates:
            s, e = char_at[d["start"]], char_at[d["end"]]
            in_date = [i for i in range(s, e - 1) if i in sign_set]
            if not in_date:
                continue
            last = in_date[-1]
            if d["carried"]:
                carried_signs += 1
                carried_dated += 1 if has_day(d) else 0
            if has_day(d):
                dated_signs.add(last)
                written = text[last] + BRANCH_FORMS.get(text[last + 1], text[last + 1])
                got = d["day_ganzhi"] or (d.get("readings") or [{}])[0].get("day_ganzhi")
                if got != written:
                    wrong_signs += 1
        print(f"== {path}: {len(raw)} bytes")
        print(f"dates found {len(dates)}: naming their era {len(named)} "
              f"(dated {sum(map(dated, named))}), carried {len(carried)} "
              f"(dated {sum(map(dated, carried))}, to the day {sum(map(has_day, carried))})")
        print(f"day signs in the main text {len(signs)}: dated {len(dated_signs)} "
              f"({100 * len(dated_signs) / max(1, len(signs)):.1f} %); "
              f"dated days whose sign is not the one written: {wrong_signs}")
        print(f"carried dates with a day sign {carried_signs}: dated {carried_dated} "
              f"({100 * carried_dated / max(1, carried_signs):.1f} %)")
        reasons = {}
        for d in dates:
            if d["reason"]:
                reasons[d["reason"]] = reasons.get(d["reason"], 0) + 1
        for reason, n in sorted(reasons.items(), key=lambda kv: -kv[1]):
            print(f"  {n:5d}  {reason}")
        if sample:
            picked = rng.sample([d for d in dates if dated(d)], min(sample, len(dates)))
            for d in sorted(picked, key=lambda d: d["start"]):
                s, e = char_at[d["start"]], char_at[d["end"]]
                around = text[max(0, s - 10):s] + "【" + text[s:e] + "】" + text[e:e + 6]
                what = d["date_text"] or d["year_text"] or "; ".join(
                    (r["dynasty"] or "") + (r["date_text"] or r["year_text"] or "")
                    for r in d.get("readings") or [])
                era = d["era"] or "/".join(r["era"] for r in d.get("readings") or [])
                print(f"  {'carried' if d['carried'] else 'named  '} {around.replace(chr(10), '⏎')}"
                      f"  →  {era} {d['year_in_era']} {what}")


if __name__ == "__main__":
    main()
