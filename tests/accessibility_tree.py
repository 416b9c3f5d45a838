#!/usr/bin/python3
"""Reads Tollmere's main window over AT-SPI, as a screen reader does.

Starts the real program (its path is the only argument) on the accessibility
bus of the session it runs in, and checks: every focusable control has its
name and role; the decoration is not a control; the window, and its frame
with the title bar, lie inside the screen, and every control that takes the
focus is inside the window and the screen then, and is the only one that looks
focused; the sound slots' names can be pressed; a slot's state and its sound's
verdict reach the bus as they change; step 4's buttons and the status line
are in view as the window opens; each stop that Tab reaches in a question
with a list of files is named; and a whole Extract Voice job can be run
through the bus alone, from typing the source to the last status, each status
that stands heard once through the status bar's text, in one event.
Run it through accessibility_tree.sh, which provides the session.
"""

import ctypes
import os
import struct
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

SLOTS = ["Beep 1", "Beep 2", "Beep 3", "Beep 4", "Beep 5", "Bell 1", "Bell 2", "Bell 3",
         "Boing", "Bugle", "Cow", "Cuckoo", "Polite 1", "Polite 2", "Polite 3"]

# Every control the keyboard reaches: its name and its role.
FOCUSABLE = {"Source .chk file": pyatspi.ROLE_TEXT,
             "Browse": pyatspi.ROLE_PUSH_BUTTON,
             "YES, my device is a TomTom GO (Go/300/500 etc.) -": pyatspi.ROLE_CHECK_BOX,
             "Quit": pyatspi.ROLE_PUSH_BUTTON,
             "Generate new file": pyatspi.ROLE_PUSH_BUTTON,
             "Extract Voice": pyatspi.ROLE_PUSH_BUTTON,
             "Build Voice": pyatspi.ROLE_PUSH_BUTTON,
             "Info": pyatspi.ROLE_PUSH_BUTTON}
FOCUSABLE.update({slot + " sound file": pyatspi.ROLE_TEXT for slot in SLOTS})
# Step 4's buttons: in view, with the status line, whatever the screen.
JOBS = ["Quit", "Generate new file", "Extract Voice", "Build Voice", "Info"]

failures = []
events = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def pump(seconds, until=lambda: False):
    """Runs the main loop, which delivers the bus's events, until done or out of time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clear_cache()  # the list of programs may have changed since it was read
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def window_named(app, name):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == name:
            return window
    return None


def by_name(window, name, role):
    for node in descendants(window):
        if node.name == name and node.getRole() == role:
            return node
    return None


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check("Press" in names or "press" in names, "%s can be pressed (%s)" % (node.name, names))
    actions.doAction(names.index("Press") if "Press" in names else names.index("press"))


def set_text(node, text):
    editable = node.queryEditableText()
    editable.setTextContents(text)


def press_keys(names):
    """Presses the keys named, in order, and lets them go in reverse, as a
    user's fingers do: through the X server's test extension."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                        ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode())) for name in names]
    for code in codes:
        xtest.XTestFakeKeyEvent(display, code, True, 0)
    for code in reversed(codes):
        xtest.XTestFakeKeyEvent(display, code, False, 0)
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def frame_of(title):
    """The frame the window manager put around the window of that title, title
    bar included, in the screen's pixels: x, y, width, height and the title
    bar's height; None while the window is not framed. The window's place is
    xwininfo's; the frame's sides are the window manager's _NET_FRAME_EXTENTS."""
    info = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True).stdout
    extents = subprocess.run(["xprop", "-name", title, "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True).stdout
    if "=" not in extents:
        return None
    place = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            place[key] = int(value)
    if len(place) != 4:
        return None
    left, right, top, bottom = (int(n) for n in extents.split("=")[1].split(","))
    return (place["Absolute upper-left X"] - left, place["Absolute upper-left Y"] - top,
            place["Width"] + left + right, place["Height"] + top + bottom, top)


def write_container(path, modules):
    header = struct.pack(">I", len(modules))
    offset = 4 * (len(modules) + 2)
    offsets = []
    for module in modules:
        offsets.append(offset)
        offset += len(module)
    offsets.append(offset)
    with open(path, "wb") as out:
        out.write(header + b"".join(struct.pack(">I", o) for o in offsets) + b"".join(modules))


def on_event(event):
    """Keeps the event's type, its source's role and name, and for a text
    change the text. (For a change of name or description Qt's bridge sends the
    object itself, not the new value: a screen reader reads that from the
    object when the event comes.)"""
    try:
        text = event.any_data if event.type.startswith("object:text-changed") else None
        events.append((event.type, event.source.getRole(), event.source.name, text))
    except Exception:  # the source may be gone already
        pass


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="tollmere-a11y-")
    source = os.path.join(folder, "voice.chk")
    # Modules that start as Ogg streams do: the program takes it for a voice.
    write_container(source, [b"OggS" + bytes([k]) * (k + 3) for k in range(1, 71)])
    noise = os.path.join(folder, "sounds", "noise.ogg")
    os.mkdir(os.path.dirname(noise))
    with open(noise, "wb") as out:
        out.write(b"hello")

    # Settings of its own: the window opens as on a first run, and where it
    # is left is not kept in the user's settings.
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(folder, "config"))
    # Listening before the program starts keeps the bus's news of it coming.
    pyatspi.Registry.registerEventListener(
        on_event, "object:children-changed", "object:property-change:accessible-name",
        "object:text-changed",
        "object:property-change:accessible-description")
    proc = subprocess.Popen([program], env=env)
    try:
        app = None
        pump(30, lambda: find_app("tollmere") is not None)
        app = find_app("tollmere")
        check(app is not None, "the program shows on the accessibility bus")
        if app is None:
            return
        pump(10, lambda: window_named(app, "Tollmere") is not None)
        window = window_named(app, "Tollmere")
        check(window is not None, "its main window is named Tollmere")
        if window is None:
            return
        check(window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
              "the main window has the role of a window (%s)" % window.getRoleName())
        # Qt gives the window's place in device-independent pixels.
        scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
        width, height = (round(int(n) / scale) for n in os.environ["TOLLMERE_SCREEN"].split("x"))
        box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(box.x >= 0 and box.y >= 0 and box.x + box.width <= width
              and box.y + box.height <= height,
              "the window, at %d,%d %dx%d, lies inside the screen of %dx%d at scale %g"
              % (box.x, box.y, box.width, box.height, width, height, scale))

        # The frame too, its title bar included, on the screen's pixels.
        screen_width, screen_height = (int(n) for n in os.environ["TOLLMERE_SCREEN"].split("x"))
        frame = None

        def framed():
            nonlocal frame
            frame = frame_of("Tollmere")
            return frame is not None
        check(pump(10, framed), "the window manager frames the main window")
        if frame is not None:
            x, y, frame_width, frame_height, title_bar = frame
            check(title_bar > 0 and x >= 0 and y >= 0 and x + frame_width <= screen_width
                  and y + frame_height <= screen_height,
                  "the window's frame, at %d,%d %dx%d with a title bar of %d, lies inside the "
                  "screen of %dx%d" % (x, y, frame_width, frame_height, title_bar, screen_width,
                                       screen_height))

        nodes = list(descendants(window))
        # Without scrolling, step 4's buttons and the status line are in view.
        window_box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for node in nodes:
            if node.getRole() != pyatspi.ROLE_STATUS_BAR and node.name not in JOBS:
                continue
            at = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check(node.getState().contains(pyatspi.STATE_SHOWING)
                  and window_box.x <= at.x and window_box.y <= at.y
                  and at.x + at.width <= window_box.x + window_box.width
                  and at.y + at.height <= window_box.y + window_box.height
                  and at.x + at.width <= width and at.y + at.height <= height,
                  "'%s' at %d,%d %dx%d is in view as the window opens" % (
                      node.name, at.x, at.y, at.width, at.height))
        focusable = [n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
        # Each control, once it has the focus, can be seen and is the only one
        # that looks focused: no other has the focus or a default button's ring.
        window_box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # The window manager makes the window active, slowly on a busy machine;
        # only then can a control have the focus.
        pump(30, lambda: window.getState().contains(pyatspi.STATE_ACTIVE))
        for node in focusable:
            if not node.getState().contains(pyatspi.STATE_ENABLED):
                continue
            node.queryComponent().grabFocus()
            pump(10, lambda: node.getState().contains(pyatspi.STATE_FOCUSED))
            pump(0.1)
            at = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check(window_box.x <= at.x and window_box.y <= at.y
                  and at.x + at.width <= window_box.x + window_box.width
                  and at.y + at.height <= window_box.y + window_box.height
                  and at.x + at.width <= width and at.y + at.height <= height,
                  "focused '%s' at %d,%d %dx%d is in view" % (node.name, at.x, at.y, at.width,
                                                             at.height))
            looking = [n.name for n in focusable
                       if n.getState().contains(pyatspi.STATE_FOCUSED)
                       or n.getState().contains(pyatspi.STATE_IS_DEFAULT)]
            check(looking == [node.name],
                  "while '%s' has the focus, what looks focused: %s" % (node.name, looking))
        for node in focusable:
            check(node.name in FOCUSABLE and node.getRole() == FOCUSABLE[node.name],
                  "focusable %s '%s' is named as expected" % (node.getRoleName(), node.name))
        check(sorted(n.name for n in focusable) == sorted(FOCUSABLE),
              "every control the keyboard reaches is there, once")
        texts = [n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT]
        check(len(texts) == 16, "16 text boxes: the data file's and the 15 slots' (%d)" % len(texts))
        separators = [n for n in nodes if n.getRole() == pyatspi.ROLE_SEPARATOR]
        check(len(separators) == 4, "the four rules are separators (%d)" % len(separators))
        status = [n for n in nodes if n.getRole() == pyatspi.ROLE_STATUS_BAR]
        check(len(status) == 1, "one status bar")
        for slot in SLOTS:
            label = by_name(window, slot, pyatspi.ROLE_PUSH_BUTTON)
            check(label is not None and label.description == "device's own sound",
                  "slot %s: a button that says it holds the device's own sound" % slot)

        # A slot's state reaches the bus as it changes, once.
        cow = by_name(window, "Cow sound file", pyatspi.ROLE_TEXT)
        set_text(cow, os.path.join(folder, "farm", "moo.ogg"))

        def told_about_cow():
            return [e for e in events if e[0].endswith("accessible-description")
                    and e[1] == pyatspi.ROLE_TEXT and e[2] == "Cow sound file"]
        pump(5, lambda: len(told_about_cow()) > 0)
        pump(0.5)
        check(len(told_about_cow()) == 1 and cow.description == "chosen: moo.ogg; missing",
              "the Cow slot's new state reaches the bus once (%d): %s"
              % (len(told_about_cow()), cow.description))
        set_text(cow, "")
        check(pump(5, lambda: cow.description == "device's own sound"),
              "and its state once emptied: %s" % cow.description)
        # A sound's verdict is told with the slot's state.
        boing = by_name(window, "Boing sound file", pyatspi.ROLE_TEXT)
        set_text(boing, noise)
        check(pump(10, lambda: boing.description.startswith("chosen: noise.ogg; ")
                   and "not a sound" in boing.description),
              "the Boing slot tells its sound's verdict: %s" % boing.description)
        set_text(boing, "")

        # Pressing a slot's name opens its dialog.
        press(by_name(window, "Bugle", pyatspi.ROLE_PUSH_BUTTON))
        check(pump(10, lambda: any(app.getChildAtIndex(i) is not None
                                   and app.getChildAtIndex(i).getRole() in
                                   (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER)
                                   for i in range(app.childCount))),
              "pressing Bugle opens the open-file dialog")
        for i in range(app.childCount):
            dialog = app.getChildAtIndex(i)
            if dialog is not None and dialog.getRole() in (pyatspi.ROLE_DIALOG,
                                                           pyatspi.ROLE_FILE_CHOOSER):
                cancel = by_name(dialog, "Cancel", pyatspi.ROLE_PUSH_BUTTON)
                check(cancel is not None, "the dialog has a Cancel button")
                if cancel is not None:
                    press(cancel)
        pump(2)

        # A question with a list of files: a message box for a short list, a
        # box of its own for a long one. Each stop that Tab reaches is named.
        data = os.path.join(folder, "data.chk")
        write_container(data, [bytes([k % 251]) * 64 for k in range(1, 141)])
        set_text(by_name(window, "Source .chk file", pyatspi.ROLE_TEXT), data)
        for count in (2, 6):
            for slot in SLOTS[:count]:
                empty = os.path.join(folder, "sounds", "empty %s.ogg" % slot)
                open(empty, "wb").close()
                set_text(by_name(window, slot + " sound file", pyatspi.ROLE_TEXT), empty)
            generate = by_name(window, "Generate new file", pyatspi.ROLE_PUSH_BUTTON)
            pump(5, lambda: generate.getState().contains(pyatspi.STATE_ENABLED))
            press(generate)
            question = None

            def asked():
                nonlocal question
                question = window_named(app, "Empty sounds")
                return question is not None
            check(pump(15, asked), "Generate asks about %d empty sounds" % count)
            if question is None:
                continue
            pump(10, lambda: question.getState().contains(pyatspi.STATE_ACTIVE))
            stops = []
            # What a screen reader hears of each stop: each node that says it
            # has the focus then (a stop, and any that stands for it).
            for _ in range(6):
                press_keys(["Tab"])
                pump(0.5)
                focused = [n for n in descendants(question)
                           if n.getState().contains(pyatspi.STATE_FOCUSED)]
                stops += [(n.getRoleName(), n.name) for n in focused]
            check(len(stops) >= 3 and all(name.strip() for _, name in stops),
                  "each stop Tab reaches in the question about %d empty sounds is named: %s"
                  % (count, stops))
            cancel = by_name(question, "Cancel", pyatspi.ROLE_PUSH_BUTTON)
            check(cancel is not None, "the question has a Cancel button")
            if cancel is not None:
                press(cancel)
            pump(10, lambda: window_named(app, "Empty sounds") is None)
        for slot in SLOTS:
            set_text(by_name(window, slot + " sound file", pyatspi.ROLE_TEXT), "")
        pump(1)
        del events[:]  # what the job below tells is looked at on its own

        # Extract Voice, through the bus alone.
        set_text(by_name(window, "Source .chk file", pyatspi.ROLE_TEXT), source)
        extract = by_name(window, "Extract Voice", pyatspi.ROLE_PUSH_BUTTON)
        pump(5, lambda: extract.getState().contains(pyatspi.STATE_ENABLED))
        press(extract)
        notice = None

        def find_notice():
            nonlocal notice
            notice = window_named(app, "Voice Extraction")
            return notice is not None
        check(pump(10, find_notice), "the Voice Extraction notice is on the bus")
        if notice is not None:
            ok = by_name(notice, "OK", pyatspi.ROLE_PUSH_BUTTON)
            check(ok is not None, "the notice's OK button is named")
            if ok is not None:
                press(ok)
        # The job's texts: the container's summary, "File size confirmed",
        # three steps, the 59 sample names, then the last one.
        done = "Done - 59 files written."
        bar = status[0]

        def bar_text():
            try:
                text = bar.queryText()
            except NotImplementedError:
                return None  # no text interface
            return text.getText(0, text.characterCount)
        check(pump(30, lambda: bar_text() == done), "the status bar's text ends as: " + done)
        pump(0.5)
        check(bar.name == "Status", "the status bar keeps its name: %s" % bar.name)
        inserted = [e[3] for e in events if e[0] == "object:text-changed:insert"
                    and e[1] == pyatspi.ROLE_STATUS_BAR]
        check(len(inserted) >= 1 and inserted[-1] == done,
              "the status texts reach the bus as inserted text, the last one told (%d)"
              % len(inserted))
        # A change is one event: the new text inserted, no deletion of the old before it.
        deleted = [e[3] for e in events if e[0] == "object:text-changed:delete"
                   and e[1] == pyatspi.ROLE_STATUS_BAR]
        check(not deleted, "no status text is told as deleted (%d)" % len(deleted))
        repeated = [a for a, b in zip(inserted, inserted[1:]) if a == b]
        renamed = [e for e in events if e[0].endswith("accessible-name")
                   and e[1] == pyatspi.ROLE_STATUS_BAR]
        check(not repeated and not renamed,
              "each change is told once (%d repeated, %d renamings)" % (len(repeated),
                                                                        len(renamed)))
        written = [name for name in os.listdir(folder) if name.endswith(".ogg")]
        check(len(written) == 59, "59 samples written (%d)" % len(written))

        # The Contents window (Ctrl+I in the source box) fits the screen too,
        # its buttons in view.
        source_box = by_name(window, "Source .chk file", pyatspi.ROLE_TEXT)
        source_box.queryComponent().grabFocus()
        pump(2, lambda: source_box.getState().contains(pyatspi.STATE_FOCUSED))
        press_keys(["Control_L", "i"])
        contents = None

        def find_contents():
            nonlocal contents
            contents = window_named(app, "Contents of voice.chk")
            return contents is not None
        check(pump(10, find_contents), "Ctrl+I opens the Contents window")
        if contents is not None:
            pump(1)
            check(contents.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
                  "the Contents window has the role of a window (%s)" % contents.getRoleName())
            buttons = [n for n in descendants(contents)
                       if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                       and n.getState().contains(pyatspi.STATE_SHOWING)]
            check(len(buttons) >= 2, "the Contents window shows its buttons (%d)" % len(buttons))
            for node in [contents] + buttons:
                at = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                check(at.x >= 0 and at.y >= 0 and at.x + at.width <= width
                      and at.y + at.height <= height,
                      "Contents: '%s' at %d,%d %dx%d is on the screen" % (
                          node.name, at.x, at.y, at.width, at.height))
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


if __name__ == "__main__":
    main()
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("all checks passed")
