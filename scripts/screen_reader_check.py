"""What a screen reader hears from the calculator, read over AT-SPI.

Starts the calculator given as the first argument, types 2 ENTER 3 + and then a division by
zero through the X server, and prints each announcement the calculator makes (the name of its
notification object each time it is shown) and what the AT-SPI tree says of level 1. Exits 0
when the announcements and level 1 are as expected. Needs a display and a D-Bus session
(scripts/screen-reader-check.sh gives it both).
"""
import os
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

EXPECTED = ["Stack empty", "2", "2", "5", "5", "Division by zero", "5"]
KEYS = ["2", "Return", "3", "plus", "0", "slash", "Return"]

heard = []


def on_showing(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        # The name as it is now, not as the client last cached it.
        event.source.clear_cache()
        heard.append(event.source.name)
        print(f"announced: {event.source.name!r}", flush=True)


def calculator_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Zentavo":
            return app
    return None


def find(node, name):
    if node.name == name:
        return node
    for child in node:
        found = find(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def main():
    config = tempfile.mkdtemp()
    runtime = tempfile.mkdtemp()
    state = tempfile.mkdtemp()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime, XDG_STATE_HOME=state,
               XDG_CACHE_HOME=state)
    calculator = subprocess.Popen([sys.argv[1]], env=env)
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    keys = list(KEYS)
    waited = [0]

    def step():
        if calculator_app() is None:
            waited[0] += 1
            if waited[0] > 50:
                print("the calculator did not appear on the AT-SPI bus")
                pyatspi.Registry.stop()
                return False
            return True
        if waited[0] >= 0:
            waited[0] = -1
            subprocess.run(["xdotool", "search", "--sync", "--name", "^Zentavo$",
                            "windowfocus", "--sync"], check=False)
            return True
        if keys:
            key = keys.pop(0)
            print(f"key: {key}", flush=True)
            subprocess.run(["xdotool", "key", key], check=True)
            return True
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(700, step)
    pyatspi.Registry.start()

    app = calculator_app()
    level1 = find(app, "Level 1") if app is not None else None
    shown = level1.queryText().getText(0, -1) if level1 is not None else None
    role = level1.getRoleName() if level1 is not None else None
    print(f"tree: Level 1 is a {role!r} whose text is {shown!r}")
    calculator.terminate()
    calculator.wait(10)
    if heard != EXPECTED or shown != "5":
        print(f"expected announcements {EXPECTED} and level 1 '5'")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
