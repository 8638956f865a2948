"""What the checks that watch the real program from outside share: waiting, the clipboard
through xclip, the X server's view of a window, and the program's window and controls on the
accessibility bus. Needs a display, the accessibility bus and xclip, xdotool and xwininfo, as
scripts/with-desktop provides; Debian's python3 with python3-gi and the Atspi bindings.
"""
import json
import subprocess
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The bindings mark the action-name call deprecated for a newer one this version lacks.
warnings.filterwarnings("ignore", category=DeprecationWarning)

SCREEN = Atspi.CoordType.SCREEN
WINDOW_TITLE = "Orrimel"


# Waiting

def wait_for(condition, seconds):
    """The first true value of condition(), or its last value once `seconds` have passed."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


def wait_until(what, condition, seconds=20):
    """Like wait_for, but a condition still false at the deadline fails with `what`."""
    value = wait_for(condition, seconds)
    if not value:
        raise AssertionError(f"timed out waiting for {what}")
    return value


# The clipboard

def copy(data, target="UTF8_STRING"):
    """Makes xclip the owner of the CLIPBOARD selection, serving `data` (bytes) as `target`;
    xclip forks to serve it until the next owner takes over."""
    subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-i"], input=data,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def serve_clipboard(text):
    """Makes an xclip process in the foreground (-quiet) the owner of the clipboard, serving
    `text` until it is ended or another owner takes over; no forked server outlives the
    caller holding its output open. Returns the process, for the caller to end."""
    server = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    server.stdin.write(text.encode("utf-8"))
    server.stdin.close()
    return server


# The X server's view

def x_window(pid, title=WINDOW_TITLE):
    """The X window of the program's top-level window with that title (its tray icon has a
    window too), or None."""
    found = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True, text=True)
    for window in found.stdout.split():
        name = subprocess.run(["xprop", "-id", window, "WM_NAME"], capture_output=True, text=True)
        if name.stdout.strip().endswith(f'= "{title}"'):
            return window
    return None


def is_mapped(window):
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
    return "Map State: IsViewable" in info.stdout


def is_visible(pid, title=WINDOW_TITLE):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", f"^{title}$"], capture_output=True, text=True, check=False)
    return bool(found.stdout.strip())


def display_size():
    """(width, height) of the screen, or None."""
    size = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True,
                          check=False).stdout.split()
    return (int(size[0]), int(size[1])) if len(size) == 2 else None


# The accessibility bus

def application(pid):
    """The program's application object on the accessibility bus, or None."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_windows(app):
    return [w for w in (app.get_child_at_index(j) for j in range(app.get_child_count()))
            if w is not None]


def main_window(pid):
    """The program's main window on the accessibility bus, or None."""
    app = application(pid)
    for window in top_windows(app) if app is not None else []:
        if window.get_name() == WINDOW_TITLE:
            return window
    return None


def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count()))
            if c is not None]


def walk(node, depth=None):
    """The node and everything below it, depth first, `depth` levels down at most."""
    yield node
    if depth is None or depth > 0:
        for child in children(node):
            yield from walk(child, None if depth is None else depth - 1)


def find_all(node, name, role=None, depth=None):
    """Every node below `node` (itself included) with that name and, when given, that role
    name ("push button", "label", ...); "&" marks of mnemonic letters are ignored."""
    return [found for found in walk(node, depth)
            if found.get_name().replace("&", "") == name
            and (role is None or found.get_role_name() == role)]


def find(node, name, role=None, depth=None):
    """The first of find_all, or None."""
    found = find_all(node, name, role, depth)
    return found[0] if found else None


def extents(node):
    e = node.get_extents(SCREEN)
    return (e.x, e.y, e.width, e.height)


def child_at(window, role, place):
    """The window's child of that role at `place` (left, top, width, height in the window)."""
    wx, wy, _, _ = extents(window)
    want = (wx + place[0], wy + place[1], place[2], place[3])
    for child in children(window):
        if child.get_role_name() == role and extents(child) == want:
            return child
    return None


def shown_text(node):
    """What a control shows: its text where it offers one (a field named by its caption),
    otherwise its name (a label)."""
    if "Text" in node.get_interfaces():
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    return node.get_name()


def press(node):
    """Runs a control's press action."""
    for i in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, i) == "Press":
            Atspi.Action.do_action(node, i)
            return
    raise AssertionError(f"{node.get_name()} has no press action")


class Events:
    """Records the accessibility events of the given kinds ("object:state-changed:focused",
    ...) from its creation on. Pop-up menus are no children of their application on the bus:
    they are reached through the events they send."""

    def __init__(self, *kinds):
        self.seen = []  # (kind, source)
        self._listener = Atspi.EventListener.new(
            lambda event: self.seen.append((event.type, event.source)))
        for kind in kinds:
            self._listener.register(kind)

    def wait(self, condition, seconds):
        """Dispatches events until condition(seen) is true or `seconds` have passed; returns
        its last value."""
        context = GLib.MainContext.default()

        def dispatched():
            while context.iteration(False):
                pass
            return condition(self.seen)
        return wait_for(dispatched, seconds)


# What the program is compared with

def window_description(path):
    """The window's description as the build writes it (describe_window): "upperPart", each
    control's name, kind, place, caption, hint and accessible name in creation order, and the
    tables' field tags in item order, "nianhaoTags" and "diwangTags"."""
    with open(path, encoding="utf-8") as source:
        return json.load(source)
