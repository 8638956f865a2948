"""The installed program, started as the desktop entry starts it, on the test display.

    installed_program_test.py PREFIX

Runs <PREFIX>/bin/<Exec> in the directory the entry's Path= names and checks, through the
accessibility tree and the X server, that its window is mapped with the 18 groups in the
dynasty box, and that a copied era name is answered, also after the minimise button has
hidden the window, which then comes back. The answers come from the era table in the
working directory, so they also prove that Path= leads to the installed tables.
Then it starts the program once more from an empty directory, without ORRIMEL_TABLES, as a
user starts it from a terminal: it finds the installed tables (and the month table beside them)
all the same, and a copied whole date shows its year and its day.
Needs a display, the accessibility bus and xclip, as scripts/with-desktop provides.
"""

import configparser
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import outside_in as oi  # noqa: E402

# The answer waited for is drawn within a few event-loop turns; the deadline only stops a
# broken program from hanging the suite.
DEADLINE_SECONDS = 20
TRAY_READY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                          "tray-ready")

# Copied era names, each used by one regime only, and what the window then shows: the dynasty
# item it selects begins with the group, and the era's first year stands in the year label. Hidden: the minimise button hides
# the window before the copy.
COPIED_ERAS = [
    # era, group, year label, hidden
    ("开元", "唐朝", "公元713年", False),
    ("元狩", "西汉", "公元前122年", True),
]


def wait_for(what, probe):
    return oi.wait_until(what, probe, DEADLINE_SECONDS)


def notification_area_ready():
    """Whether a notification area owns the tray selection: the program docks its icon only
    into one that is there when it starts."""
    return subprocess.run([TRAY_READY]).returncode == 0


def desktop_entry(prefix):
    parser = configparser.RawConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(os.path.join(prefix, "share", "applications", "orrimel.desktop"), encoding="utf-8")
    return parser["Desktop Entry"]


def tray_icon_docked(pid, window):
    """The icon's own window is mapped once the notification area has taken it in."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
    return any(other != window for other in found.stdout.split())


def combo_text(combo):
    """The text of the box's edit field."""
    for node in oi.walk(combo):
        if node.get_role_name() == "text":
            return oi.shown_text(node)
    return ""


def combo_items(combo):
    return [node.get_name() for node in oi.walk(combo) if node.get_role_name() == "list item"]


def year_shown(app, year):
    """Whether the converted year, the field announced by its caption 公元纪年, shows year."""
    return any("Text" in field.get_interfaces() and oi.shown_text(field) == year
               for field in oi.find_all(app, "公元纪年", "label"))


def main(prefix):
    entry = desktop_entry(prefix)
    workdir = entry["Path"]
    program = os.path.join(prefix, "bin", entry["Exec"].split()[0])
    failures = []
    servers = []

    wait_for("a notification area", notification_area_ready)
    proc = subprocess.Popen([program], cwd=workdir)
    try:
        window = wait_for("the window to be created", lambda: oi.x_window(proc.pid))
        wait_for("the window to be mapped", lambda: oi.is_mapped(window))
        app = wait_for("the program on the accessibility bus", lambda: oi.application(proc.pid))

        dynasty = wait_for("the dynasty box", lambda: oi.find(app, "时间划分", "combo box"))
        items = wait_for("the dynasty list", lambda: combo_items(dynasty))
        if len(items) != 18 or not items[0].startswith("西汉") or not items[-1].startswith("清朝"):
            failures.append(f"dynasty list is {items}")

        for era, group, first_year, hidden in COPIED_ERAS:
            if hidden:
                # Without an icon to come back through, the button minimises instead of hiding.
                wait_for("the tray icon", lambda: tray_icon_docked(proc.pid, window))
                oi.press(wait_for("the minimise button", lambda: oi.find(app, "最小化", "push button")))
                wait_for("the window to be hidden", lambda: not oi.is_mapped(window))
            servers.append(oi.serve_clipboard(era))
            wait_for(f"the window to be shown for {era}", lambda: oi.is_mapped(window))
            wait_for(f"{first_year} for {era}", lambda: year_shown(app, first_year))
            shown = combo_text(dynasty)
            if not shown.startswith(group):
                failures.append(f"{era}: the dynasty box shows '{shown}', not {group}")
    except AssertionError as error:
        failures.append(str(error))
    finally:
        for process in [proc] + servers:
            process.terminate()
            process.wait(timeout=DEADLINE_SECONDS)

    failures += started_elsewhere(program)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print(f"{program} started in {workdir}: 18 groups listed, {len(COPIED_ERAS)} copied eras answered;"
          f" started elsewhere, a whole date answered")
    return 0


# A whole date copied into the program started elsewhere: the year label and the day tab.
WHOLE_DATE = ("武德九年六月初四", "公元626年", "公元626年7月2日 庚申日")


def started_elsewhere(program):
    failures = []
    copied, year, day = WHOLE_DATE
    environment = {k: v for k, v in os.environ.items() if k != "ORRIMEL_TABLES"}
    with tempfile.TemporaryDirectory() as elsewhere:
        proc = subprocess.Popen([program], cwd=elsewhere, env=environment)
        server = None
        try:
            window = wait_for("the window started elsewhere", lambda: oi.x_window(proc.pid))
            wait_for("it to be mapped", lambda: oi.is_mapped(window))
            app = wait_for("it on the accessibility bus", lambda: oi.application(proc.pid))
            server = oi.serve_clipboard(copied)
            wait_for(f"{year} for {copied}", lambda: year_shown(app, year))
            wait_for(f"the day {day}", lambda: oi.find(app, day, "label") is not None)
        except AssertionError as error:
            failures.append(f"started in an empty directory: {error}")
        finally:
            for process in [proc] + ([server] if server else []):
                process.terminate()
                process.wait(timeout=DEADLINE_SECONDS)
    return failures


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
