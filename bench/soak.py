#!/usr/bin/env python3
"""Clipboard soak: the real program under a stream of clipboard changes, watched from outside.

Starts the program in the build's data directory on the current display (run it under
scripts/with-desktop, or through bench/soak.sh), and pushes CHANGES clipboard changes at it
through tests/soak/clipboard_feed, each as soon as the program has taken the one before: era
names, texts that are no era name, 1 MB texts, pictures and empty texts. The changes come in
blocks of 100; in every second block the window is hidden in the tray, and hidden again after
each era name brings it back. Then:

- the fault case: a clipboard owner dies in the middle of a large transfer; the next era name
  must still be answered;
- idle: with the panels closed, the program must use no CPU time at all for IDLE seconds.

Checked: the program stays up; the last era name is answered with its start year, read from
the window over the accessibility bus; resident memory stays within 2 MB of where it stood
after the first 500 changes; open file descriptors and X resources are the same at the end
as then; no CPU while idle; the exit button still ends it. Figures are printed; times are
never asserted.

    soak.py PROGRAM CLIPBOARD_FEED DATA_DIR [--changes N] [--idle SECONDS] [--seed S]
            [--sanitized]   (a sanitizer build: resident memory is shown, not checked)
"""
import argparse
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
import outside_in as oi  # noqa: E402

BLOCK = 100
BASELINE_AT = 500
RSS_MARGIN_KB = 2048

# Window-relative places (left, top, width, height) of the controls read or pressed here.
YEAR_LABEL = (89, 145, 108, 16)
MINIMISE_BUTTON = (253, 141, 30, 29)
EXIT_BUTTON = (318, 141, 29, 29)


# --- what is copied -------------------------------------------------------------------------

def read_eras(data_dir):
    """(name, start year) of era names the lookup answers with that era alone: the name occurs
    once in the table, its dynasty begins one of the dynasty box's items, no other name of
    the table begins with it, and its start year is a plain number."""
    with open(os.path.join(data_dir, "NianHao.xml"), "rb") as table:
        text = table.read().decode("gbk", errors="replace")
    records = re.findall(r"<年号>(.*?)</年号>\s*<起始年>(.*?)</起始年>\s*<结束年>.*?</结束年>"
                         r"\s*<朝代>(.*?)</朝代>", text)
    dynasties = ("西汉", "东汉", "三国", "西晋", "东晋", "十六国", "南北", "隋朝", "唐朝", "五代",
                 "北宋", "南宋", "辽国", "金国", "元朝", "西夏", "明朝", "清朝")
    names = [name for name, _, _ in records]
    eras = []
    for name, start, dynasty in records:
        if (names.count(name) == 1 and re.fullmatch(r"-?[1-9][0-9]*", start) and dynasty
                and any(item.startswith(dynasty) for item in dynasties)
                and not any(other != name and other.startswith(name) for other in names)):
            eras.append((name, int(start)))
    return eras


def year_text(year):
    return f"公元{year}年" if year > 0 else f"公元前{-year}年"


def png(width, height, seed):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rng = random.Random(seed)
    rows = b"".join(b"\x00" + bytes(rng.randrange(256) for _ in range(width * 3))
                    for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class Material:
    """The files the feed offers, written once into a scratch directory."""

    def __init__(self, scratch, eras, seed):
        rng = random.Random(seed)
        self.scratch = scratch
        self.count = 0
        self.eras = [(self.write(name.encode()), name, year) for name, year in eras]
        pieces = ["之治", "年间", "的", "元年", "公元", "history", " ", "\n", "123", "😀", "\t"]
        others = ["", " ", "\n"]
        for _ in range(200):
            name = rng.choice(eras)[0]
            kind = rng.randrange(4)
            if kind == 0:    # an era name with something around it
                others.append(rng.choice(["", " ", "\n"]) + name + rng.choice([" ", "\n", "年", "。"]))
            elif kind == 1:  # two era names
                others.append(name + rng.choice(eras)[0])
            else:            # words
                others.append("".join(rng.choice(pieces) for _ in range(rng.randrange(1, 30))))
        self.others = [self.write(t.encode()) for t in others if t and t not in dict(eras)]
        megabyte = 1 << 20
        self.large = [self.write(b"x" * megabyte),
                      self.write(("贞观" * (megabyte // 6 + 1)).encode()[:megabyte]),
                      self.write(eras[0][0].encode() + b"\n" + b"y" * megabyte)]
        self.pictures = [self.write(png(32, 32, 1)), self.write(png(400, 300, 2))]
        self.empty = self.write(b"")
        self.cut = self.write(b"z" * (4 * megabyte))

    def write(self, data):
        self.count += 1
        path = os.path.join(self.scratch, f"c{self.count}")
        with open(path, "wb") as out:
            out.write(data)
        return path

    def plan(self, changes, rng):
        """The changes in order, as (kind, path, era or None); the last one an era name."""
        plan = []
        for i in range(changes):
            roll = rng.random()
            if i == changes - 1 or roll < 0.30:
                path, name, year = rng.choice(self.eras)
                if i == changes - 1:  # its year unlike that of the era name before, still shown
                    last = next((p for p in reversed(plan) if p[2]), None)
                    while last and year == last[2][1] and len(self.eras) > 1:
                        path, name, year = rng.choice(self.eras)
                plan.append(("text", path, (name, year)))
            elif roll < 0.65:
                plan.append(("text", rng.choice(self.others), None))
            elif roll < 0.75:
                plan.append(("text", rng.choice(self.large), None))
            elif roll < 0.90:
                plan.append(("image", rng.choice(self.pictures), None))
            else:
                plan.append(("text", self.empty, None))
        return plan


# --- the program seen from outside ---------------------------------------------------------

class Program:
    def __init__(self, program, data_dir, log):
        self.log = log
        with open(log, "wb") as out:
            self.process = subprocess.Popen([program], cwd=data_dir, stdout=out, stderr=out)
        self.pid = self.process.pid
        self.window = oi.wait_for(lambda: oi.main_window(self.pid), 60)
        self.year_label = self.minimise = self.exit = None
        if self.window:
            self.year_label = oi.child_at(self.window, "label", YEAR_LABEL)
            self.minimise = oi.child_at(self.window, "push button", MINIMISE_BUTTON)
            self.exit = oi.child_at(self.window, "push button", EXIT_BUTTON)

    def year(self):
        """The year label's text; None while the program does not answer on the bus (it does
        not while the clipboard it reads stalls)."""
        try:
            return oi.shown_text(self.year_label)
        except oi.GLib.Error:
            return None

    def alive(self):
        return self.process.poll() is None

    def visible(self):
        return oi.is_visible(self.pid)

    def hide(self):
        oi.press(self.minimise)

    def rss_kb(self):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return -1

    def fds(self):
        return len(os.listdir(f"/proc/{self.pid}/fd"))

    def cpu(self):
        """CPU ticks of the process (its ended threads included), and for each live thread its
        name, nanoseconds run and context switches."""
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        ticks = int(fields[11]) + int(fields[12])
        threads = {}
        for task in os.listdir(f"/proc/{self.pid}/task"):
            base = f"/proc/{self.pid}/task/{task}"
            try:
                with open(f"{base}/comm") as comm, open(f"{base}/schedstat") as schedstat, \
                        open(f"{base}/status") as status:
                    name = comm.read().strip()
                    run_ns = int(schedstat.read().split()[0])
                    switches = sum(int(line.split()[1]) for line in status
                                   if line.startswith(("voluntary_ctxt", "nonvoluntary_ctxt")))
            except FileNotFoundError:  # the thread ended meanwhile
                continue
            threads[int(task)] = (name, run_ns, switches)
        return ticks, threads

    def x_resources(self):
        """The program's X resources by kind, as the X server counts them (XRes, via xrestop)."""
        out = subprocess.run(["xrestop", "-b", "-m", "1"], capture_output=True, text=True,
                             check=False).stdout
        # Each client: a line "<n> - <name> ( PID:<pid> ):", then one "<kind> : <count>" a line.
        counts, mine = {}, False
        for line in out.splitlines():
            header = re.match(r"\d+ - .*\( PID:\s*(\S+)\s*\):$", line)
            if header:
                if mine:
                    break
                mine = header.group(1) == str(self.pid)
            elif mine and ":" in line:
                kind, count = (part.strip() for part in line.split(":", 1))
                if kind not in ("res_base", "res_mask", "total bytes"):
                    counts[kind] = count
        return counts or None

    def end(self):
        """Presses the exit button (found by its place); True when the program ended cleanly."""
        if self.window and self.exit is not None and self.alive():
            oi.press(self.exit)
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return False
        return self.process.returncode == 0


class Feed:
    def __init__(self, feed, limit_ms):
        self.process = subprocess.Popen([feed, str(limit_ms)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def offer(self, kind, path):
        self.process.stdin.write(f"{kind} {path}\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
            self.process.wait(timeout=10)


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(p * len(ordered)))] if ordered else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("feed")
    parser.add_argument("data_dir")
    parser.add_argument("--changes", type=int, default=10000)
    parser.add_argument("--idle", type=float, default=60)
    parser.add_argument("--seed", type=int, default=16)
    # A sanitizer's allocator keeps freed memory aside to catch late uses: resident memory
    # then grows with every large text by design, and is shown but not checked.
    parser.add_argument("--sanitized", action="store_true")
    args = parser.parse_args()
    args.program, args.feed = os.path.abspath(args.program), os.path.abspath(args.feed)
    if args.changes < BASELINE_AT + BLOCK:
        parser.error(f"at least {BASELINE_AT + BLOCK} changes")

    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)
        return condition

    eras = read_eras(args.data_dir)
    if len(eras) < 2:
        print(f"FAIL: fewer than two usable era names in {args.data_dir}")
        return 1
    scratch = tempfile.TemporaryDirectory(prefix="orrimel-soak-")
    material = Material(scratch.name, eras, args.seed)
    plan = material.plan(args.changes, random.Random(args.seed))
    print(f"{args.changes} changes: {sum(1 for p in plan if p[2])} era names "
          f"(from {len(eras)} in the table), "
          f"{sum(1 for p in plan if p[1] in material.others)} other texts, "
          f"{sum(1 for p in plan if p[1] in material.large)} texts of 1 MB, "
          f"{sum(1 for p in plan if p[0] == 'image')} pictures, "
          f"{sum(1 for p in plan if p[1] == material.empty)} empty texts")

    program = Program(args.program, args.data_dir, os.path.join(scratch.name, "log"))
    if not check(program.window is not None and program.year_label is not None
                 and program.minimise is not None and program.exit is not None,
                 "the window or its controls were not found"):
        return report(failures, program)
    feed = Feed(args.feed, 30000)
    taken_ms, untaken, hidden_blocks, hidden_ok = [], 0, 0, 0
    baseline = None
    samples = []
    start = time.monotonic()
    try:
        for i, (kind, path, era) in enumerate(plan):
            block, place = divmod(i, BLOCK)
            hidden = block % 2 == 1
            if place == 0 and hidden:
                hidden_blocks += 1
                program.hide()
                hidden_ok += oi.wait_for(lambda: not program.visible(), 5)
            reply = feed.offer(kind, path)
            if reply.startswith("taken"):
                taken_ms.append(float(reply.split()[1]))
            else:
                untaken += 1
                if not program.alive():
                    check(False, f"the program ended at change {i + 1}")
                    break
            if era and hidden and i != len(plan) - 1:
                program.hide()
            if (i + 1) % BASELINE_AT == 0 or i == len(plan) - 1:
                time.sleep(0.5)  # let the last change settle
                sample = (i + 1, program.rss_kb(), program.fds(), program.x_resources())
                samples.append(sample)
                if baseline is None:
                    baseline = sample
                print(f"after {sample[0]:>6} changes: RSS {sample[1] / 1024:.1f} MB, "
                      f"{sample[2]} fds, X {sample[3]}", flush=True)
        elapsed = time.monotonic() - start

        if check(program.alive(), "the program ended during the changes"):
            name, year = plan[-1][2]
            shown = oi.wait_for(lambda: program.year() == year_text(year), 30)
            check(shown, f"last era name {name}: year label {program.year()!r}, "
                         f"expected {year_text(year)!r}")
            check(oi.wait_for(program.visible, 10), "the last era name did not show the window")
        print(f"{len(taken_ms)} changes taken in {elapsed:.1f} s ({len(taken_ms) / elapsed:.0f} per s); "
              f"per change: median {percentile(taken_ms, 0.5):.2f} ms, "
              f"95% {percentile(taken_ms, 0.95):.2f} ms, max {max(taken_ms or [0]):.1f} ms; "
              f"{untaken} not taken within 30 s")
        check(untaken == 0, f"{untaken} changes were not taken")
        print(f"window hidden in the tray for {hidden_blocks} of {len(plan) // BLOCK + bool(len(plan) % BLOCK)} "
              f"blocks of {BLOCK} changes (hiding seen from outside in {hidden_ok})")
        check(hidden_ok == hidden_blocks, "the window did not hide in the tray")

        end = samples[-1]
        rss = [s[1] for s in samples]
        print(f"RSS after {BASELINE_AT} changes {baseline[1] / 1024:.1f} MB, at the end "
              f"{end[1] / 1024:.1f} MB, range {(max(rss) - min(rss)) / 1024:.2f} MB over {len(samples)} samples")
        check(args.sanitized or all(abs(r - baseline[1]) <= RSS_MARGIN_KB for r in rss),
              f"RSS left the 2 MB band around {baseline[1]} kB: {rss}")
        check(end[2] == baseline[2], f"open fds: {baseline[2]} after {BASELINE_AT} changes, {end[2]} at the end")
        check(baseline[3] is not None and end[3] == baseline[3],
              f"X resources: {baseline[3]} after {BASELINE_AT} changes, {end[3]} at the end")

        # The owner dies in the middle of a large transfer.
        if program.alive():
            dying = Feed(args.feed, 30000)
            said = dying.offer("cut", material.cut)
            dying.process.wait(timeout=10)
            check(said == "cut", f"the dying owner was never asked for its text ({said!r})")
            shown = plan[-1][2][1]  # the year of the last era name, answered above
            name, year = next(e for e in (era for _, _, era in reversed(plan) if era)
                              if e[1] != shown)
            path = next(p for p, n, _ in material.eras if n == name)
            before = time.monotonic()
            reply = feed.offer("text", path)
            answered = oi.wait_for(lambda: program.year() == year_text(year), 60)
            print(f"owner died mid-transfer: the next era name was taken after "
                  f"{reply.split()[1] if reply.startswith('taken') else '(never)'} ms and "
                  f"answered after {time.monotonic() - before:.1f} s")
            check(program.alive(), "the program ended after the owner died mid-transfer")
            check(answered, f"after the owner died: year label {program.year()!r}, "
                            f"expected {year_text(year)!r} for {name}")

        # Idle with the panels closed.
        if program.alive():
            # The user is away: the pointer rests off the window (on the test display it
            # starts in the middle of the screen, over the window, where entering controls
            # starts the tooltip's timers). Idle begins once the program has finished with the
            # last change: no thread has run for two seconds.
            subprocess.run(["xdotool", "mousemove", "0", "799"], check=False)
            settle = time.monotonic()
            quiet_since, last = settle, program.cpu()[1]
            while time.monotonic() - quiet_since < 2 and time.monotonic() - settle < 60:
                time.sleep(0.25)
                now = program.cpu()[1]
                if now != last:
                    quiet_since, last = time.monotonic(), now
            print(f"quiet {time.monotonic() - settle:.1f} s after the last change", flush=True)
            ticks_before, before = program.cpu()
            time.sleep(args.idle)
            ticks_after, after = program.cpu()
            ticks = ticks_after - ticks_before
            ran = {tid: (after[tid][0], after[tid][1] - before[tid][1], after[tid][2] - before[tid][2])
                   for tid in after if tid in before}
            ended = [before[tid][0] for tid in before if tid not in after]
            started = [after[tid][0] for tid in after if tid not in before]
            busy = {f"{name}/{tid}": (f"{ns / 1e6:.3f} ms", switches)
                    for tid, (name, ns, switches) in ran.items() if ns or switches}
            print(f"idle {args.idle:.0f} s with the panels closed: {ticks} CPU ticks; "
                  f"{len(before)} threads, woken: {busy or 'none'}; "
                  f"ended: {ended or 'none'}; started: {started or 'none'}")
            check(ticks == 0 and not busy and not ended and not started,
                  "the program was not idle")
    finally:
        feed.close()
    return report(failures, program)


def report(failures, program):
    if program.alive():
        if not program.end():
            failures.append("the exit button did not end the program cleanly")
    else:
        failures.append(f"the program ended with {program.process.returncode}")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        with open(program.log, "rb") as output:
            for line in output.read().decode(errors="replace").splitlines()[-30:]:
                print("   |", line)
    print("soak: ok" if not failures else f"soak: {len(failures)} failures")
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
