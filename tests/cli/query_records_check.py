#!/usr/bin/env python3
"""nianhao's query records as a pipeline takes them.

Runs the real program on a table of queries, each with the exit status it must give, and
reads its output with Python's own parsers: every --json line must parse strictly, every
--format tsv row must have the header's columns (read by the csv module), every plain line
the same eight fields. For each query the table names what its first record and its first
TSV row must hold; standard error must hold at most one line per failed query.

usage: query_records_check.py NIANHAO TABLES_DIR
"""

import csv
import io
import json
import subprocess
import sys

PLAIN_FIELDS = 8

# query, exit status, keys of the first JSON record, columns of the first TSV row.
CASES = [
    ("贞观三年", 0, {"era": "贞观", "dynasty": "唐朝", "year": 629, "reign": False},
     {"year": "629", "ganzhi": "己丑", "ruler": "太宗", "ruler_name": "李世民", "day": ""}),
    ("公元前140年", 0, {"era": "建元", "year": -140, "year_text": "公元前140年"},
     {"year": "-140", "year_in_era": "1"}),
    ("唐贞观", 0, {"era_first": 627, "era_last": 649, "era_years": 23,
                 "notes": ["年号行用公元627年—公元649年，共23年"]},
     {"written": "唐贞观元年"}),
    ("元寿三年", 0, {"year": 1, "within_span": False}, {"flags": "beyond_span"}),
    # The query column keeps the dynasty written; ruler years read as era answers do.
    ("唐貞觀三年", 0, {"written": "唐貞觀三年", "dynasty": "唐朝"}, {"written": "唐貞觀三年"}),
    ("唐太宗三年", 0, {"dynasty": "唐朝", "reign": True, "year": 629,
                   "emperor": {"title": "太宗", "name": "李世民"}},
     {"dynasty": "唐朝", "ruler": "太宗", "flags": "reign"}),
    ("秦始皇二十六年", 0, {"era": "始皇帝", "year": -221, "reign": True}, {"year": "-221"}),
    ("始皇二十六年", 0, {"year": -221}, {"ruler": "始皇帝"}),
    # A whole date: its day as an ISO date with its calendar.
    ("武德九年六月初四", 0, {"day": 4, "jdn": 1949887, "calendar": "julian", "in_use": True},
     {"date": "0626-07-02", "calendar": "julian", "jdn": "1949887", "day_ganzhi": "庚申"}),
    ("西汉建元元年十月初一", 0, {"date_year": -141}, {"date": "-0141-11-04"}),
    # A month without a day is the month: its first and last day and its length.
    ("乾隆六十年閏二月", 0,
     {"day": None, "jdn": 2376750, "last_jdn": 2376778, "days": 29, "leap_month": True,
      "date_text": "公元1795年3月21日—4月18日"},
     {"day": "", "date": "1795-03-21", "last_date": "1795-04-18", "days": "29",
      "flags": "leap_month,whole_month"}),
    ("贞观三年 六月", 0, {"month": 6, "day": None}, {"flags": "whole_month"}),
    # The month the Gregorian calendar began in: its last day is a Gregorian one.
    ("万历十年九月", 0, {"calendar": "julian", "last_calendar": "gregorian"},
     {"date": "1582-09-17", "last_date": "1582-10-25", "flags": "whole_month,calendar_changes"}),
    # A day's number with its sign: answered when they agree, noted when they do not.
    ("武德九年六月初四庚申", 0, {"day": 4, "notes": []}, {"flags": ""}),
    ("武德九年六月初四丙辰", 0, {"day": 4, "written_day_sign": "丙辰",
                          "notes": ["是日为庚申，与所书丙辰不合"]},
     {"flags": "day_sign_differs"}),
    ("武德九年六月戊午朔", 0, {"written_first_sign": "戊午",
                         "notes": ["朔日为丁巳，与所书戊午朔不合"]},
     {"flags": "first_sign_differs", "note": "朔日为丁巳，与所书戊午朔不合"}),
    ("光宅元年五月初一", 0, {"in_use": False, "not_in_use": "before_proclamation"},
     {"flags": "before_proclamation"}),
    # The eras of the name without such a month go into the record, not onto standard error.
    ("建武三年閏正月初一", 0, {"dynasty": "十六国西燕", "not_in_use": "after_ceased"},
     {"flags": "beyond_span,leap_month,after_ceased"}),
    # 民国 in the Gregorian calendar, both ways, and counted on in 台湾 after 1949.
    ("民国元年一月一日", 0, {"era": "民国", "date_year": 1912, "calendar": "gregorian"},
     {"date": "1912-01-01", "calendar": "gregorian", "month_name": "一月"}),
    ("1949-10-01", 0, {"written": "民国三十八年十月一日", "year_in_era": 38},
     {"written": "民国三十八年十月一日", "date": "1949-10-01"}),
    ("民国五十年", 0, {"year": 1961, "taiwan": True}, {"flags": "taiwan"}),
    ("1961-05-01", 0, {"written": "民国五十年五月一日", "taiwan": True}, {"flags": "taiwan"}),
    # Faults: what failed is named, and the status says whether the text was a date.
    ("贞观三年十三月", 1, {"error": "no_such_month"}, {"error": "no_such_month"}),
    ("武德九年五月三十日", 1, {"error": "no_such_day"}, {"error": "no_such_day"}),
    ("宋貞觀三年", 1, {"error": "not_of_dynasty"}, {"error": "not_of_dynasty"}),
    ("明治元年", 1, {"error": "unknown_era"}, {"error": "unknown_era"}),
    ("-300", 1, {"error": "no_era_that_year"}, {"error": "no_era_that_year"}),
    ("貞觀之治", 2, {"error": "not_a_date"}, {"error": "not_a_date"}),
    ("0", 2, {"error": "no_year_zero"}, {"error": "no_year_zero"}),
]

# Each query's whole set of records, where the count matters.
RECORD_COUNTS = {"1912-02-12": 2, "建武三年閏正月初一": 1, "贞观三年": 2}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(nianhao, tables, arguments, stdin=None):
    done = subprocess.run([nianhao, "--tables", tables] + arguments, input=stdin,
                          capture_output=True, check=False)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def strict_json(line):
    def no_duplicates(pairs):
        keys = [k for k, _ in pairs]
        if len(keys) != len(set(keys)):
            raise ValueError(f"duplicate keys in {line}")
        return dict(pairs)
    return json.loads(line, object_pairs_hook=no_duplicates)


def tsv_rows(text, what):
    rows = list(csv.reader(io.StringIO(text), delimiter="\t", quoting=csv.QUOTE_NONE))
    if not check(rows, f"{what}: no TSV header"):
        return []
    header = rows[0]
    for row in rows[1:]:
        check(len(row) == len(header), f"{what}: a row of {len(row)} columns: {row}")
    return [dict(zip(header, row)) for row in rows[1:]]


def subset(want, got, what):
    for key, value in want.items():
        check(key in got and got[key] == value,
              f"{what}: {key} is {got.get(key, '(missing)')!r}, not {value!r}")


def check_case(nianhao, tables, query, status, record, row):
    code, out, err = run(nianhao, tables, ["--json", query])
    check(code == status, f"{query}: --json status {code}, not {status}")
    records = [strict_json(line) for line in out.splitlines()]
    check(all(r["query"] == query for r in records), f"{query}: a record of another query")
    if check(records, f"{query}: no JSON record"):
        subset(record, records[0], f"{query} --json")
    if query in RECORD_COUNTS:
        check(len(records) == RECORD_COUNTS[query],
              f"{query}: {len(records)} records, not {RECORD_COUNTS[query]}")
    failed = [r for r in records if "error" in r]
    check(len(err.splitlines()) == len(failed),
          f"{query}: standard error has {len(err.splitlines())} lines: {err!r}")
    for r in failed:
        check(set(r) >= {"query", "error", "reason"} and r["reason"],
              f"{query}: error record {r}")

    code, out, _ = run(nianhao, tables, ["--format", "tsv", query])
    check(code == status, f"{query}: --format tsv status {code}, not {status}")
    rows = tsv_rows(out, query)
    check(len(rows) == len(records), f"{query}: {len(rows)} rows, {len(records)} records")
    if check(rows, f"{query}: no TSV row"):
        subset(row, rows[0], f"{query} --format tsv")

    code, out, _ = run(nianhao, tables, [query])
    check(code == status, f"{query}: plain status {code}, not {status}")
    for line in out.splitlines():
        check(len(line.split("\t")) == PLAIN_FIELDS, f"{query}: plain line {line!r}")


def check_many(nianhao, tables):
    """Several queries, given or piped in: a record each, the status of the worst."""
    queries = ["貞觀三年", "明治元年", "乾隆六十年閏二月"]
    code, given, err = run(nianhao, tables, ["--json"] + queries)
    check(code == 1, f"{queries}: status {code}, not 1 (one matched nothing)")
    check(err.count("\n") == 1 and "明治元年" in err, f"{queries}: standard error {err!r}")
    check([strict_json(l)["query"] for l in given.splitlines()] ==
          ["貞觀三年", "貞觀三年", "明治元年", "乾隆六十年閏二月"], f"{queries}: {given}")
    code, piped, _ = run(nianhao, tables, ["--format", "jsonl"],
                         ("\n".join(queries) + "\r\n\n").encode("utf-8"))
    check(code == 1 and piped == given, f"piped queries: status {code}, {piped!r}")
    code, out, _ = run(nianhao, tables, ["--format", "tsv"], "贞观三年\n".encode("utf-8"))
    check(code == 0 and len(tsv_rows(out, "piped tsv")) == 2, f"piped tsv: {code} {out!r}")
    code, _, err = run(nianhao, tables, ["--bogus"])
    check(code == 2 and err.count("\n") == 1 and "--help" in err, f"usage error: {err!r}")


def main(nianhao, tables):
    for case in CASES:
        check_case(nianhao, tables, *case)
    for query in RECORD_COUNTS:
        if query not in [c[0] for c in CASES]:
            _, out, _ = run(nianhao, tables, ["--json", query])
            check(len(out.splitlines()) == RECORD_COUNTS[query], f"{query}: {out}")
    check_many(nianhao, tables)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print(f"{len(CASES)} queries: records, rows and statuses as the table says")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
