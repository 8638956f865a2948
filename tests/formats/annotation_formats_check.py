#!/usr/bin/env python3
"""nianhao --annotate --format jsonl and --format tei as a reader's tools take them.

Runs the real program on small texts and reads its output with Python's own parsers:
every JSON line must parse strictly and point at its date's bytes in the input, the TEI
must be well-formed XML in the TEI namespace whose text, without the tags, is the input,
and every <date> must carry the day its JSON line names, converted here on its own.

usage: annotation_formats_check.py NIANHAO TABLES_DIR
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

TEI = "{http://www.tei-c.org/ns/1.0}"
XML_ID = "{http://www.w3.org/XML/1998/namespace}id"
KEYS = ["start", "end", "text", "carried", "era", "dynasty", "year_in_era", "year",
        "year_text", "month", "month_name", "leap_month", "day", "calendar", "jdn",
        "day_ganzhi", "date_text", "reason", "stands_for"]
READING_KEYS = KEYS[KEYS.index("era"):KEYS.index("reason")]

# A year that names its era, a day before 1582 and one after, a day before the Common Era,
# an era name several dynasties used, a year carried from the date before it (--carry), a
# day the month does not have, a count past every era's end, text XML must escape, and a
# carriage return, which a parser would turn into a newline were it written as it is.
TEXT = ("唐贞观三年，武德九年六月庚申，玄武门之变。西汉建元元年十月初一，宣统三年八月十九日 & <b>\r\n"
        "太和九年。东汉建武元年夏。三年春正月，武德九年五月三十。贞观九十年\n")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(nianhao, tables, arguments, stdin=b""):
    done = subprocess.run([nianhao, "--tables", tables] + arguments, input=stdin,
                          capture_output=True, check=False)
    check(done.returncode == 0, f"{arguments}: status {done.returncode}: {done.stderr!r}")
    return done.stdout, done.stderr.decode("utf-8", "replace")


def historical(year):
    """Astronomical year numbering (0 is 1 BCE) to the historians' (-1 is 1 BCE)."""
    return year if year > 0 else year - 1


def gregorian_of(jdn):
    a = jdn + 32044
    b = (4 * a + 3) // 146097
    c = a - 146097 * b // 4
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return historical(100 * b + d - 4800 + m // 10), m + 3 - 12 * (m // 10), e - (153 * m + 2) // 5 + 1


def julian_of(jdn):
    c = jdn + 32082
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return historical(d - 4800 + m // 10), m + 3 - 12 * (m // 10), e - (153 * m + 2) // 5 + 1


def xsd_year(year):
    """XML Schema 1.0 years, as TEI's when takes them: -0001 is 1 BCE, there is no 0000."""
    return ("-" if year < 0 else "") + "%04d" % abs(year)


def xsd_date(ymd):
    return xsd_year(ymd[0]) + "-%02d-%02d" % ymd[1:]


def read_json_lines(output, source, encoding):
    dates = []
    last_end = 0
    for number, line in enumerate(output.decode("utf-8").splitlines(), 1):
        where = f"{encoding} line {number}"
        try:
            date = json.loads(line)  # strict: a raw control character fails
        except json.JSONDecodeError as e:
            check(False, f"{where}: {e}: {line}")
            continue
        keys = KEYS + (["readings"] if "readings" in date else [])
        check(list(date) == keys, f"{where}: keys {list(date)}")
        check(last_end <= date["start"] < date["end"] <= len(source), f"{where}: offsets")
        last_end = date["end"]
        check(source[date["start"]:date["end"]].decode(encoding) == date["text"],
              f"{where}: {date['text']!r} is not the input's bytes there")
        for reading in date.get("readings", []):
            check(list(reading) == READING_KEYS, f"{where}: reading keys {list(reading)}")
            check(date["era"] is None, f"{where}: an era beside several readings")
        if not date.get("readings") and date["era"] is None:
            check(date["reason"] is not None, f"{where}: no era and no reason")
        dates.append(date)
    return dates


def strip_tags(body):
    text = re.sub(rb"<[^>]*>", b"", body)
    for escaped, raw in ((b"&lt;", b"<"), (b"&gt;", b">"), (b"&#13;", b"\r"), (b"&amp;", b"&")):
        text = text.replace(escaped, raw)
    return text


def check_tei_dates(root, dates, where):
    calendars = {c.get(XML_ID) for c in root.iter(TEI + "calendar")}
    elements = list(root.iter(TEI + "date"))
    dated = [d for d in dates if d["era"] is not None or d.get("readings")]
    check(len(elements) == len(dated), f"{where}: {len(elements)} <date>s for {len(dated)} dates")
    for element, date in zip(elements, dated):
        what = f"{where}: <date> {date['text']}"
        check("".join(element.itertext()) == date["text"], f"{what}: its text")
        if date.get("readings"):
            check("when" not in element.attrib, f"{what}: a when for several readings")
        elif date["jdn"] is not None:
            jdn = date["jdn"]
            check(element.get("when") == xsd_date(gregorian_of(jdn)), f"{what}: when")
            if jdn < 2299161:
                check(element.get("when-custom") == xsd_date(julian_of(jdn)), f"{what}: Julian")
                method = element.get("datingMethod", "")
                check(method.startswith("#") and method[1:] in calendars, f"{what}: datingMethod")
            else:
                check("when-custom" not in element.attrib, f"{what}: Julian after 1582")
        else:
            check(element.get("when") == xsd_year(date["year"]), f"{what}: year alone")


def check_text(nianhao, tables, text, encoding, expected):
    source = text.encode(encoding)
    options = ["--carry", "--annotate"] + (["--encoding", encoding] if encoding != "utf-8" else [])
    output, _ = run(nianhao, tables, ["--format", "jsonl"] + options, source)
    dates = read_json_lines(output, source, encoding)
    check([d["text"] for d in dates] == expected, f"{encoding}: dates {[d['text'] for d in dates]}")
    check(any(d["carried"] for d in dates), f"{encoding}: no carried date")

    tei, _ = run(nianhao, tables, ["--format", "tei"] + options, source)
    try:
        root = ET.fromstring(tei)
    except ET.ParseError as e:
        check(False, f"{encoding}: TEI not well-formed: {e}")
        return dates
    check(root.tag == TEI + "TEI", f"{encoding}: root {root.tag}")
    for path in ("teiHeader/fileDesc/titleStmt/title", "teiHeader/fileDesc/publicationStmt",
                 "teiHeader/fileDesc/sourceDesc", "text/body/ab"):
        check(root.find("/".join(TEI + p for p in path.split("/"))) is not None,
              f"{encoding}: no {path}")
    ab = root.find(f"{TEI}text/{TEI}body/{TEI}ab")
    check("".join(ab.itertext()) == text, f"{encoding}: the TEI text is not the input")
    if encoding == "utf-8":
        body = tei[tei.index(b"<ab>") + 4:tei.index(b"</ab>")]
        check(strip_tags(body) == source, "utf-8: without its tags the body is not the input")
    check_tei_dates(root, dates, encoding)
    return dates


def check_several_files_and_bad_characters(nianhao, tables):
    with tempfile.TemporaryDirectory() as directory:
        first, second = os.path.join(directory, "a&b.txt"), os.path.join(directory, "b.txt")
        with open(first, "wb") as f:
            f.write("贞观三年".encode())
        with open(second, "wb") as f:
            f.write("开元廿年\x01".encode() + b"\xff")
        tei, err = run(nianhao, tables, ["--format", "tei", "--annotate", first, second])
        try:
            root = ET.fromstring(tei)
        except ET.ParseError as e:
            check(False, f"two files: TEI not well-formed: {e}")
            return
        check(root.tag == TEI + "teiCorpus", f"two files: root {root.tag}")
        texts = ["".join(t.find(f"{TEI}text/{TEI}body/{TEI}ab").itertext())
                 for t in root.findall(TEI + "TEI")]
        check(texts == ["贞观三年", "开元廿年\ufffd\ufffd"], f"two files: {texts}")
        sources = [b.text for b in root.find(f"{TEI}teiHeader").iter(TEI + "bibl")]
        check(sources == [first, second], f"two files: sources {sources}")
        check("b.txt: 1 byte not valid UTF-8, written as U+FFFD" in err, f"two files: {err}")
        check("b.txt: 1 character not allowed in XML" in err, f"two files: {err}")


def main():
    nianhao, tables = sys.argv[1], sys.argv[2]
    expected = ["贞观三年", "武德九年六月庚申", "建元元年十月初一", "宣统三年八月十九日", "太和九年",
                "建武元年", "三年春正月", "武德九年五月三十", "贞观九十年"]
    utf8 = check_text(nianhao, tables, TEXT, "utf-8", expected)
    gbk = check_text(nianhao, tables, TEXT, "gbk", expected)
    # The same dates, only their offsets counted in GBK's bytes.
    strip = lambda dates: [{k: v for k, v in d.items() if k not in ("start", "end")} for d in dates]
    check(strip(utf8) == strip(gbk), "GBK's dates are not UTF-8's")
    check_several_files_and_bad_characters(nianhao, tables)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
