"""The installed program, started as the desktop entry starts it, on the test display.

    installed_program_test.py PREFIX

Runs <PREFIX>/bin/<Exec> in the directory the entry's Path= names and checks, through the
accessibility tree and the X server, that its window is mapped with the 18 groups in the
dynasty box, and that a copied era name is answered, also after the minimise button has
hidden the window, which then comes back. The answers come from the era table in the
working directory, so they also prove that Path= leads to the installed tables.
Needs a display, the accessibility bus and xclip, as scripts/with-desktop provides.
"""

import configparser
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The bindings mark the action-name call deprecated for a newer one this version lacks.
warnings.filterwarnings("ignore", category=DeprecationWarning)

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
    end = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def notification_area_ready():
    """Whether a notification area owns the tray selection: the program docks its icon only
    into one that is there when it starts."""
    return subprocess.run([TRAY_READY]).returncode == 0


def desktop_entry(prefix):
    parser = configparser.RawConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(os.path.join(prefix, "share", "applications", "orrimel.desktop"), encoding="utf-8")
    return parser["Desktop Entry"]


def main_window(pid):
    """The program's top-level window titled "Orrimel" (its tray icon has a window too)."""
    found = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True, text=True)
    for window in found.stdout.split():
        name = subprocess.run(["xprop", "-id", window, "WM_NAME"], capture_output=True, text=True)
        if name.stdout.strip().endswith('= "Orrimel"'):
            return window
    return None


def is_mapped(window):
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
    return "Map State: IsViewable" in info.stdout


def tray_icon_docked(pid, window):
    """The icon's own window is mapped once the notification area has taken it in."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
    return any(other != window for other in found.stdout.split())


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(app, name, role=None):
    for node in walk(app):
        if node.get_name() == name and (role is None or node.get_role() == role):
            return node
    return None


def combo_text(combo):
    """The text of the box's edit field."""
    for node in walk(combo):
        if node.get_role() == Atspi.Role.TEXT:
            return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    return ""


def combo_items(combo):
    return [node.get_name() for node in walk(combo) if node.get_role() == Atspi.Role.LIST_ITEM]


def press(node):
    for i in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, i) == "Press":
            Atspi.Action.do_action(node, i)
            return
    raise AssertionError(f"{node.get_name()} has no press action")


def copy_to_clipboard(text):
    """Makes an xclip process the owner of the clipboard, serving `text` until it is ended or
    another owner takes over. It runs in the foreground (-quiet), so that no forked server
    outlives the test holding its output open."""
    server = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    server.stdin.write(text.encode("utf-8"))
    server.stdin.close()
    return server


def main(prefix):
    entry = desktop_entry(prefix)
    workdir = entry["Path"]
    program = os.path.join(prefix, "bin", entry["Exec"].split()[0])
    failures = []
    servers = []

    wait_for("a notification area", notification_area_ready)
    proc = subprocess.Popen([program], cwd=workdir)
    try:
        window = wait_for("the window to be created", lambda: main_window(proc.pid))
        wait_for("the window to be mapped", lambda: is_mapped(window))
        app = wait_for("the program on the accessibility bus", lambda: application(proc.pid))

        dynasty = wait_for("the dynasty box", lambda: find(app, "cbbSelectDynasty"))
        items = wait_for("the dynasty list", lambda: combo_items(dynasty))
        if len(items) != 18 or not items[0].startswith("西汉") or not items[-1].startswith("清朝"):
            failures.append(f"dynasty list is {items}")

        for era, group, first_year, hidden in COPIED_ERAS:
            if hidden:
                # Without an icon to come back through, the button minimises instead of hiding.
                wait_for("the tray icon", lambda: tray_icon_docked(proc.pid, window))
                press(wait_for("the minimise button", lambda: find(app, "SpeedButton3")))
                wait_for("the window to be hidden", lambda: not is_mapped(window))
            servers.append(copy_to_clipboard(era))
            wait_for(f"the window to be shown for {era}", lambda: is_mapped(window))
            wait_for(f"{first_year} for {era}", lambda: find(app, first_year, Atspi.Role.LABEL))
            shown = combo_text(dynasty)
            if not shown.startswith(group):
                failures.append(f"{era}: the dynasty box shows '{shown}', not {group}")
    except AssertionError as error:
        failures.append(str(error))
    finally:
        for process in [proc] + servers:
            process.terminate()
            process.wait(timeout=DEADLINE_SECONDS)

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print(f"{program} started in {workdir}: 18 groups listed, {len(COPIED_ERAS)} copied eras answered")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
