#!/usr/bin/env python3
"""The real program against hostile tables and clipboard contents, watched from outside.

Every case starts the program in a fresh working directory holding the case's tables, finds its
window on the accessibility bus, copies texts from another process (xclip) as a user would, and
reads what the window shows. Whatever it is given, the program must stay up, answer the era
names it can answer, and leave its working directory as it found it; at the end its exit button
must still end it.

    hostile_program_check.py PROGRAM WINDOW_DESCRIPTION

WINDOW_DESCRIPTION is the JSON describe_window writes: the tables' field tags come from it.
"""
import os
import random
import stat
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import outside_in as oi  # noqa: E402

REPLACEMENT = "\ufffd"

# Window-relative places of the controls read here.
LABEL14 = (89, 145, 108, 16)        # the converted year
RANGE = (250, 57, 48, 15)           # labelYearRange
STATIC_TEXT1 = (83, 108, 152, 20)   # personal name
ERA_BOX = (88, 52, 121, 24)         # cbbSelectAnnals


def gbk(text):
    return text.encode("gbk")


# The tables' field tags in item order (set by main from the window description).
NIANHAO_TAGS = []
DIWANG_TAGS = []


def table(root, tags, rows):
    """rows: one value (bytes) per tag, in the tags' order; laid out as the shipped tables are."""
    out = [b'<?xml version="1.0" encoding="GBK"?>\r\n<' + root + b'>\r\n']
    for row in rows:
        out.append(b"<ITEM>\r\n")
        for tag, value in zip(tags, row):
            out.append(b"  <" + gbk(tag) + b">" + value + b"</" + gbk(tag) + b">\r\n")
        out.append(b"</ITEM>\r\n")
    out.append(b"</" + root + b">\r\n")
    return b"".join(out)


def era_table(rows):
    """rows: (name, start, end, dynasty) as bytes."""
    return table(b"nianhao", NIANHAO_TAGS, rows)


def emperor_table(rows):
    """rows: (title, name, dynasty, first, last, biography) as bytes."""
    return table(b"diwang", DIWANG_TAGS, rows)


TANG = gbk("唐朝")
GOOD_ERAS = [(gbk("贞观"), b"627", b"649", TANG), (gbk("永徽"), b"650", b"655", TANG)]
GOOD_EMPERORS = [(gbk("太宗"), gbk("李世民"), TANG, b"626", b"649", gbk("贞观之治。")),
                 (gbk("高宗"), gbk("李治"), TANG, b"649", b"683", gbk("永徽之治。"))]


def random_table(seed, soup):
    """Uniform random bytes, or a soup of the tables' own markers, tags and values."""
    rng = random.Random(seed)
    if not soup:
        return bytes(rng.randrange(256) for _ in range(rng.randrange(20000)))
    tags = NIANHAO_TAGS + DIWANG_TAGS
    tokens = [b"<ITEM>", b"</ITEM>", b"\r\n", b"[", b"\xd5", b"\xff", b"627", b"-140", b"BC206",
              b"$FFFFF", b" 12", b"99999999", gbk("贞观"), TANG]
    tokens += [gbk(f"<{t}>") for t in tags] + [gbk(f"</{t}>") for t in tags]
    tokens += [gbk(f"<朝代>唐朝</朝代>"), gbk("<年号>贞观</年号>"), gbk("<起始年>627</起始年>"),
               gbk("<结束年>6z9</结束年>"), gbk("<即位元年>BC206</即位元年>")]
    return b"".join(rng.choice(tokens) for _ in range(rng.randrange(3000)))


def png(width, height):
    """A PNG of one grey, small on disk however large the picture."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b"".join(b"\x00" + b"\x80" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def snapshot(root):
    """Every entry under root with its kind, size, mode and modification time; no entry is
    opened, so a FIFO or an unreadable file is looked at safely."""
    seen = {}
    for directory, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(directory, name)
            info = os.lstat(path)
            seen[os.path.relpath(path, root)] = (stat.S_IFMT(info.st_mode), info.st_size,
                                                 stat.S_IMODE(info.st_mode), info.st_mtime_ns)
    return seen


class Program:
    """The program running in a working directory, and its window seen from outside."""

    def __init__(self, program, workdir, log):
        self.workdir = workdir
        self.log = log
        with open(log, "wb") as out:
            self.process = subprocess.Popen([program], cwd=workdir, stdout=out, stderr=out)
        self.window = oi.wait_for(lambda: oi.main_window(self.process.pid), 60)
        self.app = oi.application(self.process.pid)

    def alive(self):
        return self.process.poll() is None

    def label(self, place):
        """What the label or field at place shows."""
        child = oi.child_at(self.window, "label", place)
        return oi.shown_text(child) if child else None

    def named(self, role, name):
        return oi.find(self.window, name, role, depth=3)

    def era_list(self):
        box = oi.child_at(self.window, "combo box", ERA_BOX)
        return box.get_child_at_index(0) if box is not None and box.get_child_count() else None

    def era_count(self):
        listed = self.era_list()
        return listed.get_child_count() if listed is not None else 0

    def era_items(self):
        listed = self.era_list()
        count = listed.get_child_count() if listed is not None else 0
        return [listed.get_child_at_index(i).get_name() for i in range(count)]

    def memo(self):
        field = self.named("text", "帝王简要介绍")
        return oi.shown_text(field) if field else None

    def message_boxes(self):
        """The program's other top-level windows: its error boxes."""
        return [w for w in (oi.top_windows(self.app) if self.app else [])
                if w.get_name() != oi.WINDOW_TITLE]

    def close_message_boxes(self):
        """Presses OK on every open box; returns how many there were."""
        count = 0
        for box in self.message_boxes():
            button = oi.find(box, "OK", "push button", depth=4)
            if button is not None:
                button.do_action(0)
                count += 1
        return count

    def visible(self):
        return oi.is_visible(self.process.pid)

    def press(self, button_name):
        button = self.named("push button", button_name)
        if button is None:
            return False
        button.do_action(0)
        return True

    def set_offset(self, text):
        """Puts a text into the year-offset field as a paste would."""
        field = self.named("text", "年数")
        return field is not None and oi.Atspi.EditableText.set_text_contents(field, text)

    def end(self):
        """Ends the program with its exit button; kills it if that does not work."""
        ended = self.alive() and self.press("退出")
        try:
            self.process.wait(timeout=20 if ended else 0.1)
        except subprocess.TimeoutExpired:
            ended = False
        if self.alive():
            self.process.kill()
            self.process.wait()
        return ended and self.process.returncode == 0


def box_text(box, depth=4):
    """Every name inside a message box, joined."""
    names = []
    for i in range(box.get_child_count()):
        child = box.get_child_at_index(i)
        if child is not None:
            names.append(child.get_name())
            if depth > 0:
                names.append(box_text(child, depth - 1))
    return " ".join(names)


class Case:
    """One working directory, one program; collects failures."""

    def __init__(self, name, program, files):
        self.name = name
        self.note = ""
        self.failures = []
        self.tmp = tempfile.TemporaryDirectory(prefix="orrimel-hostile-")
        self.workdir = os.path.join(self.tmp.name, "work")
        os.mkdir(self.workdir)
        for file_name, make in files.items():
            make(os.path.join(self.workdir, file_name))
        self.before = snapshot(self.workdir)
        # What the program prints (a sanitizer's report) is kept outside its directory.
        self.program = Program(program, self.workdir, os.path.join(self.tmp.name, "output"))
        self.check(self.program.window is not None, "no window on the accessibility bus")

    def check(self, condition, what):
        if not condition:
            self.failures.append(what)
        return condition

    def expect(self, got, want, what):
        return self.check(got == want, f"{what}: {got!r}, expected {want!r}")

    def answer(self, era, year):
        """Copies an era name and waits until the year label shows year."""
        oi.copy(era.encode())
        got = oi.wait_for(lambda: self.program.label(LABEL14) == year, 60)
        return self.check(got, f"copying {era}: year label {self.program.label(LABEL14)!r}, "
                               f"expected {year!r}")

    def finish(self):
        if self.program.window is not None:
            self.check(self.program.alive(), "the program ended by itself")
            self.check(not self.program.message_boxes(), "a message box is open at the end")
            self.check(self.program.end(), "the exit button did not end the program normally")
        else:
            self.program.end()
        self.expect(snapshot(self.workdir), self.before, "the working directory changed")
        print(("FAIL" if self.failures else "ok  "), self.name, self.note)
        for failure in self.failures:
            print("      ", failure)
        if self.failures:
            with open(self.program.log, "rb") as output:
                for line in output.read().decode(errors="replace").splitlines()[-30:]:
                    print("       |", line)
        self.tmp.cleanup()
        return not self.failures


def write(data):
    def make(path):
        with open(path, "wb") as out:
            out.write(data)
    return make


def run_cases(program, scratch):
    results = []

    # Random bytes, and a soup of the tables' own pieces: the lookups they allow may raise
    # the conversion error, whose box is closed; nothing else may happen.
    for seed in range(1, 4):
        for soup in (False, True):
            case = Case(f"random tables (seed {seed}, {'tag soup' if soup else 'raw bytes'})",
                        program, {"NianHao.xml": write(random_table(seed, soup)),
                                  "Diwang.xml": write(random_table(seed + 100, soup))})
            if case.program.window is not None:
                closed = 0
                for era in ("贞观", "永徽"):
                    oi.copy(era.encode())
                    time.sleep(0.5)
                    while count := case.program.close_message_boxes():
                        closed += count
                        time.sleep(0.3)
                case.note = f"({closed} error boxes closed)"
                case.check(case.program.alive(), "the program ended after the lookups")
            results.append(case.finish())

    # 120,000 eras of one dynasty: the last one is still found and listed.
    eras = [(f"E{i}".encode(), str(i % 2000).encode(), str(i % 2000 + 3).encode(), TANG)
            for i in range(120000)]
    case = Case("120,000 eras", program, {"NianHao.xml": write(era_table(eras)),
                                          "Diwang.xml": write(emperor_table(GOOD_EMPERORS))})
    if case.program.window is not None:
        case.answer("E119999", "公元1999年")
        case.expect(case.program.label(RANGE), "(1-4)", "range label")
        case.expect(case.program.era_count(), 120000, "era items listed")
    results.append(case.finish())

    # Year texts at and beyond the 32-bit limits: a field keeps 6 bytes, so "2147483648" is
    # read as 214748; the offset reaches the limits itself and the year is computed wide.
    eras = [(b"Big", b"2147483647", b"2147483648", TANG), (b"Hex", b"$FFFFF", b"xFFFFF", TANG),
            (b"Low", b"-99999", b"-99999", TANG), (b"Bad", b"6z27", b"649", TANG)]
    case = Case("years at the 32-bit limits", program,
                {"NianHao.xml": write(era_table(eras)),
                 "Diwang.xml": write(emperor_table([(b"T", b"N", TANG, b"BC2147483648",
                                                     b"4294967295", b"")]))})
    if case.program.window is not None:
        # A year text that is no number: its error box, and the program goes on.
        oi.copy(b"Bad")
        boxes = oi.wait_for(case.program.message_boxes, 30)
        said = [box_text(box) for box in boxes or []]
        case.check(any("'6z27' is not a valid integer value." in text for text in said),
                   f"no conversion error box for 6z27: {said!r}")
        case.program.close_message_boxes()
        case.answer("Big", "公元214748年")
        case.answer("Low", "公元前99999年")
        case.answer("Hex", "公元1048575年")
        for offset, year in (("2147483647", "公元2148532221年"), ("-2147483648", "公元前2146435074年"),
                             ("99999999999", "公元1048575年")):
            case.check(case.program.set_offset(offset), f"cannot put {offset} into the offset field")
            shown = oi.wait_for(lambda: case.program.label(LABEL14) == year, 30)
            case.check(shown, f"offset {offset}: year label {case.program.label(LABEL14)!r}, "
                              f"expected {year!r}")
    results.append(case.finish())

    # Names with broken GBK show U+FFFD for each byte that starts no character: 0xFF, a lead
    # byte before a blank, a personal name cut inside a character at 20 bytes, a biography
    # that ends on a lead byte.
    eras = [(b"\xff" + gbk("观"), b"627", b"649", TANG), (gbk("贞") + b"\x81 ", b"627", b"649", TANG),
            (gbk("完好"), b"627", b"649", TANG)]
    emperors = [(gbk("太宗"), b"a" + gbk("爱新觉罗玄烨爱新觉罗"), TANG, b"626", b"649", b"\xd5")]
    case = Case("broken GBK names", program, {"NianHao.xml": write(era_table(eras)),
                                              "Diwang.xml": write(emperor_table(emperors))})
    if case.program.window is not None:
        case.answer("完好", "公元627年")
        case.expect(case.program.label(STATIC_TEXT1), "a爱新觉罗玄烨爱新觉" + REPLACEMENT,
                    "personal name")
        memo = case.program.memo()
        case.check(memo is not None and memo.endswith("    " + REPLACEMENT),
                   f"biography {memo!r} does not end with U+FFFD")
        case.expect(case.program.era_items(),
                    [REPLACEMENT + "观[唐朝]", "贞" + REPLACEMENT + " [唐朝]", "完好[唐朝]"],
                    "era items")
    results.append(case.finish())

    # A table that cannot be read is an empty table: no message, eras or emperors missing.
    def directory(path):
        os.mkdir(path)

    def fifo(path):
        os.mkfifo(path, 0o600)

    def unreadable(path):
        write(era_table(GOOD_ERAS))(path)
        os.chmod(path, 0)

    unreadable_cases = [("a directory", directory), ("a FIFO without a writer", fifo)]
    if os.geteuid() != 0:  # root reads every file
        unreadable_cases.append(("a file without read permission", unreadable))
    for what, make in unreadable_cases:
        case = Case(f"era table is {what}", program,
                    {"NianHao.xml": make, "Diwang.xml": write(emperor_table(GOOD_EMPERORS))})
        if case.program.window is not None:
            case.expect(case.program.message_boxes(), [], "message boxes")
            oi.copy("贞观".encode())
            time.sleep(1)
            case.expect(case.program.label(LABEL14), "", "year label")
        results.append(case.finish())
        case = Case(f"emperor table is {what}", program,
                    {"NianHao.xml": write(era_table(GOOD_ERAS)), "Diwang.xml": make})
        if case.program.window is not None:
            case.expect(case.program.message_boxes(), [], "message boxes")
            case.answer("贞观", "公元627年")
            case.expect(case.program.label(STATIC_TEXT1), "", "personal name")
        results.append(case.finish())

    # A 12 MB text, then a large picture, on the clipboard of a hidden window: the next era
    # name still brings it back with the answer.
    big = os.path.join(scratch, "big.txt")
    with open(big, "wb") as out:
        out.write(("贞观三年，" * 1024 * 1024).encode()[: 12 * 1024 * 1024])
    case = Case("12 MB text and a picture on the clipboard", program,
                {"NianHao.xml": write(era_table(GOOD_ERAS)),
                 "Diwang.xml": write(emperor_table(GOOD_EMPERORS))})
    if case.program.window is not None:
        case.check(case.program.press("最小化"), "no minimise button")
        case.check(oi.wait_for(lambda: not case.program.visible(), 20), "the window did not hide")
        with open(big, "rb") as text:
            oi.copy(text.read())
        oi.copy(png(4000, 4000), "image/png")
        case.check(case.program.alive(), "the program ended on the large clipboard contents")
        case.answer("永徽", "公元650年")
        case.check(oi.wait_for(case.program.visible, 20), "the era name did not show the window")
        case.expect(case.program.label(STATIC_TEXT1), "李治", "personal name")
    results.append(case.finish())
    return results


def main():
    program = os.path.abspath(sys.argv[1])
    description = oi.window_description(sys.argv[2])
    NIANHAO_TAGS.extend(description["nianhaoTags"])
    DIWANG_TAGS.extend(description["diwangTags"])
    with tempfile.TemporaryDirectory(prefix="orrimel-hostile-scratch-") as scratch:
        results = run_cases(program, scratch)
    print(f"{sum(results)} of {len(results)} cases passed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
