"""What a screen reader hears of the calculator's menus, over AT-SPI.

Listens for the focus moving onto a menu item, as it does when the user goes down a menu,
and prints that menu's items each time, on one line: "menu", then for each item that has a
name, NAME|enabled or NAME|disabled, separated by tabs. Prints "listening" once it listens:
an application that starts after that knows that it is listened to. Runs until it is ended.
Needs the D-Bus session bus that the accessibility bus is reached through.
"""
import sys

import pyatspi


def on_focus(event):
    if not event.detail1 or event.source.getRoleName() != "menu item":
        return
    items = []
    for item in event.source.parent:
        if item is None:
            continue
        # What the item says now, not what the listener last cached of it.
        item.clear_cache()
        if not item.name:
            continue
        enabled = item.getState().contains(pyatspi.STATE_ENABLED)
        items.append(f"{item.name}|{'enabled' if enabled else 'disabled'}")
    print("\t".join(["menu"] + items), flush=True)


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
