#!/usr/bin/env python3
"""The main window as a screen reader meets it, through the desktop's accessibility tree.

Starts the program in a directory with the tables and finds its window on the accessibility
bus. Every control of the upper part, as the window's description lists it, must be an object
of the right role, accessible name and hint at the control's place in the window, and the
topmost object at a point of the control that no later control covers (the window lists its
children lowest first). Then the names a sighted user reads must be what is announced
everywhere: the fields inside the boxes, the spin buttons, the lower panels' controls and the
tray menu's items; no control may be announced by an internal name; the fields beside
captions give their value as text.

    accessibility_check.py PROGRAM WORKING_DIRECTORY WINDOW_DESCRIPTION
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import outside_in as oi  # noqa: E402

TRAY_READY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                          "tray-ready")

# The role each kind of control shows on the accessibility bus.
ROLES = {"image": "filler", "bevel": "frame", "label": "label", "value label": "label",
         "static text": "label", "speed button": "push button", "dynasty box": "combo box",
         "spin edit": "filler", "era box": "combo box", "bit button": "push button"}
# Windowed controls always lie above windowless ones.
WINDOWLESS = {"image", "bevel", "label", "value label", "speed button"}

# Names inside the window that only the program's code uses.
INTERNAL_NAMES = {"Form1", "Memo1", "imgCP", "Image1", "Image2", "Button1", "Label8", "Label9",
                  "Label10", "Label11", "Label13", "UpButton", "DownButton", "PopupMenu1", "N1",
                  "N2", "Timer1"}


def covers(rect, point):
    x, y, w, h = rect
    return x <= point[0] < x + w and y <= point[1] < y + h


def probe_point(control, above):
    """A point of the control that none of the controls above it covers."""
    x, y, w, h = control["place"]
    for py in range(max(y, 0), y + h):
        for px in range(max(x, 0), x + w):
            if not any(covers(other["place"], (px, py)) for other in above):
                return (px, py)
    return None


def check_upper_part(window, upper, failures):
    wx, wy, ww, wh = oi.extents(window)
    found = [(c.get_name(), c.get_role_name(), oi.extents(c), c) for c in oi.children(window)]
    checked = 0
    for index, control in enumerate(upper):
        if control["kind"] == "panel":  # below the collapsed window
            continue
        checked += 1
        role = ROLES[control["kind"]]
        name = control["accessibleName"] or control["caption"]
        x, y, w, h = control["place"]
        place = (wx + x, wy + y, w, h)
        label = f"{control['name']} ({name or 'unnamed'} {role})"
        matches = [c for (n, r, e, c) in found if (n, r, e) == (name, role, place)]
        if not matches:
            failures.append(f"{label}: no {role} named {name!r} at {(x, y, w, h)}")
            continue
        if matches[0].get_description() != control["hint"]:
            failures.append(f"{label}: hint {matches[0].get_description()!r}, "
                            f"expected {control['hint']!r}")
        windowless = control["kind"] in WINDOWLESS
        above = [other for later, other in enumerate(upper)
                 if other["kind"] != "panel" and
                 ((later > index and (other["kind"] in WINDOWLESS) == windowless) or
                  (windowless and other["kind"] not in WINDOWLESS))]
        point = probe_point(control, above)
        if point is None:
            failures.append(f"{label}: covered everywhere by later controls")
            continue
        at = (wx + point[0], wy + point[1])
        seen = [(n, r, e) for (n, r, e, _) in found if covers(e, at)]
        if not seen or seen[-1] != (name, role, place):
            failures.append(f"{label}: at {point} lies {seen[-1][:2] if seen else None}")
    return checked


def check_names(window, failures):
    """What a sighted user reads is announced inside the controls and on the lower panels."""
    expected = [
        ("时间划分", "text", "the dynasty box's text field"),
        ("年数", "text", "the year-offset field"),
        ("增加", "push button", "the up button of the year offset"),
        ("减少", "push button", "the down button of the year offset"),
        ("使用说明", "push button", "the about panel's instructions button"),
        ("读我", "push button", "the button that opens the about panel"),
        ("帝王简要介绍", "push button", "the button that opens the biography"),
        ("年号检索", "combo box", "the era box"),
        ("帝王简要介绍", "text", "the biography"),
    ]
    for name, role, what in expected:
        if oi.find(window, name, role) is None:
            failures.append(f"{what}: no {role} named {name!r}")
    for node in oi.walk(window):
        if node.get_name() in INTERNAL_NAMES or node.get_name().startswith(
                ("SpeedButton", "StaticText", "cbb", "img", "Bevel", "Panel", "SpinEdit")):
            failures.append(f"a {node.get_role_name()} is announced as {node.get_name()!r}")


def check_value_fields(window, upper, failures):
    """The fields beside captions are named by the caption and read out through their text."""
    for control in upper:
        if control["kind"] not in ("value label", "static text"):
            continue
        field = oi.child_at(window, "label", control["place"])
        if field is None or "Text" not in field.get_interfaces():
            failures.append(f"{control['accessibleName']}: its field offers no text")
        elif oi.shown_text(field) != "":
            failures.append(f"{control['accessibleName']}: shows {oi.shown_text(field)!r} "
                            "before any era is chosen")


def check_tray_menu(pid, window_x, failures):
    """The tray menu, popped up with a right click on the icon, announces 还原 and 退出."""
    if subprocess.run([TRAY_READY]).returncode != 0:
        failures.append("no notification area to dock the icon in")
        return
    def icon():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        others = [w for w in found if w != window_x]
        return others[0] if others else None
    icon_window = oi.wait_for(icon, 20)
    if not icon_window:
        failures.append("the tray icon was not docked")
        return
    events = oi.Events("object:state-changed:showing")
    subprocess.run(["xdotool", "mousemove", "--window", icon_window, "4", "4", "click", "3"],
                   check=False)

    def menu(seen):
        return next((source for (_, source) in seen
                     if source is not None and source.get_role_name() == "popup menu"), None)
    popup = events.wait(menu, 20)
    items = [c.get_name() for c in oi.children(popup)] if popup else None
    if items != ["还原", "退出"]:
        failures.append(f"tray menu items announced as {items!r}, expected ['还原', '退出']")
    subprocess.run(["xdotool", "key", "Escape"], check=False)


def main():
    program, workdir, description_path = sys.argv[1], sys.argv[2], sys.argv[3]
    upper = oi.window_description(description_path)["upperPart"]
    failures = []
    process = subprocess.Popen([program], cwd=workdir)
    try:
        window = oi.wait_for(lambda: oi.main_window(process.pid), 30)
        if window is None:
            print("FAIL: no window named Orrimel on the accessibility bus")
            return 1
        wx, wy, ww, wh = oi.extents(window)
        if (ww, wh) != (351, 173):
            failures.append(f"window size {ww}x{wh}, expected 351x173")
        screen = oi.display_size()
        if screen:
            centre = (max(0, (screen[0] - 351) // 2), max(0, (screen[1] - 173) // 2))
            if (wx, wy) != centre:
                failures.append(f"window at {(wx, wy)}, expected the centre {centre}")
        checked = check_upper_part(window, upper, failures)
        check_names(window, failures)
        check_value_fields(window, upper, failures)
        check_tray_menu(process.pid, oi.x_window(process.pid), failures)
        for line in failures:
            print("FAIL:", line)
        print(f"{checked} controls of the upper part checked, {len(failures)} failures")
        return 1 if failures else 0
    finally:
        process.terminate()
        process.wait(timeout=30)


if __name__ == "__main__":
    sys.exit(main())
