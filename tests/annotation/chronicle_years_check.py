#!/usr/bin/env python3
"""The carried dates of 御批歷代通鑑輯覽 against the chronicle's own year headings, which were
derived from its printed year signs and not by this program (shared/corpus/jilan/): at most
0.5 % of the carried dates may disagree with the heading in force as the text is printed, at
most 1.5 % when every note is blanked out (the flow alone, without the signs), none by more than
30 years; and of the headings whose year the table anchors on an era date of their own (found
by the table's maker, not by this program), at least 99 % must have an era date found at them.

usage: chronicle_years_check.py NIANHAO TABLES_DIR JILAN_DIR
"""
import json
import os
import re
import subprocess
import sys
import tempfile


def blank_notes(raw):
    # Every note keeps its parentheses, so that the headings stay where the table puts them;
    # what is inside becomes blanks of the same byte length.
    return re.sub(rb"\(([^()]*)\)", lambda m: b"(" + re.sub(rb"[^\n]", b" ", m.group(1)) + b")",
                  raw)


def check(nianhao, tables, jilan, text_path, limit, failures):
    annotated = subprocess.run([nianhao, "--tables", tables, "--annotate", "--carry", "--format",
                                "jsonl", text_path], capture_output=True, check=True).stdout
    with tempfile.NamedTemporaryFile(suffix=".jsonl") as dates:
        dates.write(annotated)
        dates.flush()
        report = subprocess.run([sys.executable, os.path.join(jilan, "check_years.py"), text_path,
                                 os.path.join(jilan, "jilan_years.tsv"), dates.name, "--list", "0"],
                                capture_output=True, text=True, check=True).stdout
    carried = re.search(r"^carried: checked (\d+) .*?disagree (\d+) .*more than 30 (\d+)", report,
                        re.M)
    checked, disagree, far = map(int, carried.groups())
    share = 100.0 * disagree / checked
    print(f"{os.path.basename(text_path)}: {disagree} of {checked} carried dates disagree "
          f"({share:.2f} %, at most {limit} %), {far} by more than 30 years")
    if share > limit or far:
        failures.append(text_path)
    return annotated


def anchored(jilan, annotated, failures):
    with open(os.path.join(jilan, "jilan_years.tsv"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f][1:]
    anchors = [(int(r[1]), int(r[5])) for r in rows if r[6] == "anchor"]
    named = [json.loads(line) for line in annotated.decode("utf-8").splitlines()]
    named = [(d["start"], d["year"]) for d in named if not d["carried"]]
    found = right = 0
    for byte, year in anchors:
        # The era date stands in the sign note before the heading or in its first words.
        near = [y for start, y in named if byte - 150 <= start <= byte + 120]
        found += bool(near)
        right += year in near
    share = 100.0 * found / len(anchors)
    print(f"era dates at the {len(anchors)} anchored headings: found {found} ({share:.1f} %, at "
          f"least 99 %), {right} of them with the table's year")
    if share < 99.0:
        failures.append("anchored headings")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    nianhao, tables, jilan = sys.argv[1:]
    failures = []
    printed = os.path.join(jilan, "jilan.txt")
    printed_dates = check(nianhao, tables, jilan, printed, 0.5, failures)
    with open(printed, "rb") as f:
        raw = f.read()
    with tempfile.NamedTemporaryFile(suffix=".txt") as blanked:
        blanked.write(blank_notes(raw))
        blanked.flush()
        check(nianhao, tables, jilan, blanked.name, 1.5, failures)
    anchored(jilan, printed_dates, failures)
    sys.exit(1 if failures else 0)


main()
