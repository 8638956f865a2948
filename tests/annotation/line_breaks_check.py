#!/usr/bin/env python3
"""A chronicle gives the same dates whether it keeps its line breaks or each 卷 is one line, as
many digital copies print it: `nianhao --annotate --carry --format jsonl` is run on each text as
it is and with every line break removed but those before a 卷's first line, and the dates
found (their text without line breaks, their year, their day and how many readings) must be
the same, in the same order.

usage: line_breaks_check.py NIANHAO TABLES_DIR CORPUS_DIR
"""
import json
import os
import re
import subprocess
import sys
import tempfile

# The first line of a 卷: the library's heading, or a chronicle's own title with its 卷 number.
CHAPTER_START = re.compile("^[\u3000 ]*(欽定四庫全書|\\S*紀卷[第苐])")


def one_line_per_chapter(text):
    lines = text.split("\n")
    out = [lines[0]]
    for line in lines[1:]:
        out.append(("\n" if CHAPTER_START.match(line) else "") + line)
    return "".join(out)


def dates(nianhao, tables, path):
    run = subprocess.run([nianhao, "--tables", tables, "--annotate", "--carry", "--format",
                          "jsonl", path], capture_output=True, check=True)
    found = []
    for line in run.stdout.decode("utf-8").splitlines():
        d = json.loads(line)
        found.append((d["text"].replace("\n", ""), d["year"], d["jdn"],
                      len(d["readings"]) if d.get("readings") else 1))
    return found


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    nianhao, tables, corpus = sys.argv[1:]
    texts = [os.path.join(corpus, name) for name in
             ("houhanji.txt", "yuanshi_xubian.txt", "jingkang_yaolu.txt", "jilan/jilan.txt")]
    failed = False
    for path in texts:
        with open(path, encoding="utf-8") as f:
            joined = one_line_per_chapter(f.read())
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as tmp:
            tmp.write(joined)
            tmp.flush()
            as_printed, as_joined = dates(nianhao, tables, path), dates(nianhao, tables, tmp.name)
        name = os.path.relpath(path, corpus)
        if as_printed == as_joined:
            print(f"{name}: {len(as_printed)} dates, the same either way")
            continue
        failed = True
        first = next((i for i, (a, b) in enumerate(zip(as_printed, as_joined)) if a != b),
                     min(len(as_printed), len(as_joined)))
        print(f"{name}: {len(as_printed)} dates as printed, {len(as_joined)} one 卷 a line; "
              f"first difference at date {first}:")
        print("  as printed:", as_printed[first:first + 3])
        print("  one line:  ", as_joined[first:first + 3])
    sys.exit(1 if failed else 0)


main()
