"""The designer's accessibility tree as a screen reader reads it over AT-SPI.

Started by on_accessibility_bus.sh, which gives it a virtual display and its own accessibility
bus. It starts the designer, and checks that every control has a name and a role, that the
palette's group headers say whether their group is open and open it when pressed, that a page set's
destinations are named by destination, that an item's press places it, and that the canvas lists
the page's elements with what each is, where, and whether it is selected. With a file named after
the designer the tree is written there, once as the window comes up and once after the presses.

usage: accessibility_tree.py DESIGNER [TREE_FILE]
"""

import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

SKIP = 77
# What a pilot operates; each must say what it is. Scroll bars are the scroll areas' own.
CONTROLS = {
    "check box",
    "combo box",
    "entry",
    "list",
    "list item",
    "page tab",
    "password text",
    "progress bar",
    "push button",
    "radio button",
    "slider",
    "spin button",
    "text",
    "toggle button",
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def wait_for(what, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = what()
        if found:
            return found
        time.sleep(0.2)
    return None


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def find_all(node, wanted):
    found = [node] if wanted(node) else []
    for child in children(node):
        found += find_all(child, wanted)
    return found


def has(node, state):
    return node.getState().contains(state)


def is_role(role, name=None):
    return lambda n: n.getRoleName() == role and (name is None or n.name == name)


def line_of(node, depth):
    text = "  " * depth + f'{node.getRoleName()} "{node.name or ""}"'
    if node.description:
        text += f" ({node.description})"
    states = [
        label
        for state, label in (
            (pyatspi.STATE_FOCUSED, "focused"),
            (pyatspi.STATE_SELECTED, "selected"),
            (pyatspi.STATE_EXPANDED, "expanded"),
            (pyatspi.STATE_COLLAPSED, "collapsed"),
            (pyatspi.STATE_CHECKED, "checked"),
        )
        if has(node, state)
    ]
    if not has(node, pyatspi.STATE_SHOWING):
        states.append("hidden")
    if not has(node, pyatspi.STATE_ENABLED):
        states.append("disabled")
    return text + (f" [{', '.join(states)}]" if states else "")


def dump(node, depth=0):
    lines = [line_of(node, depth)]
    for child in children(node):
        lines += dump(child, depth + 1)
    return lines


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("press", "click", "Press"):
        if wanted in names:
            return action.doAction(names.index(wanted))
    check(False, f'{node.getRoleName()} "{node.name}" has no press action: {names}')
    return False


def write(tree_file, tree):
    if tree_file:
        with open(tree_file, "w", encoding="utf-8") as out:
            out.write("\n".join(tree) + "\n")


def designer_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ZelPages":
            return app
    return None


def main():
    designer = sys.argv[1]
    tree_file = sys.argv[2] if len(sys.argv) > 2 else None
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:  # no accessibility bus here
        print(f"SKIPPED: no accessibility bus ({error})")
        return SKIP

    program = subprocess.Popen([designer])
    tree = []
    try:
        app = wait_for(designer_app, 90)
        if not app:
            print("the designer never came onto the accessibility bus")
            return 1
        canvas = wait_for(lambda: (find_all(app, is_role("list", "Page")) or [None])[0], 60)
        tree = ["# as the window comes up"] + dump(app)
        check(canvas is not None, 'no list "Page" (the canvas)')

        # The twelve destinations of a page set (shown once a set is open) are each named by the
        # page they stand for and what they hold.
        destinations = [n.name for n in find_all(app, is_role("radio button"))
                        if n.name.startswith("Destination")]
        check(len(destinations) == 12 and len(set(destinations)) == 12,
              f"{len(destinations)} destinations, {len(set(destinations))} names: {destinations}")
        for name in destinations:
            check(re.fullmatch(r"Destination \d+: .+, (empty|page|page, unsaved)", name),
                  f'a destination named "{name}"')

        # The palette's headers: each open or closed, and a press opens a closed one.
        headers = find_all(app, lambda n: n.getRoleName() == "push button"
                           and has(n, pyatspi.STATE_EXPANDABLE))
        check(len(headers) >= 8, f"{len(headers)} group headers say they expand")
        for header in headers:
            check(has(header, pyatspi.STATE_EXPANDED) != has(header, pyatspi.STATE_COLLAPSED),
                  f'header "{header.name}" is neither (or both) expanded and collapsed')
        header = (find_all(app, is_role("push button", "Altimeters")) or [None])[0]
        if check(header is not None, 'no header "Altimeters"'):
            check(has(header, pyatspi.STATE_COLLAPSED), f'header "{header.name}" is not collapsed')
            press(header)
            check(wait_for(lambda: has(header, pyatspi.STATE_EXPANDED), 10),
                  f'header "{header.name}" does not say it is expanded after a press')
            group = header.parent
            items = wait_for(lambda: [n for n in find_all(group, is_role("push button"))
                                      if n is not header and has(n, pyatspi.STATE_SHOWING)], 10)
            if check(items and len(items) >= 2, f'group "{header.name}" shows no items') and canvas:
                # An item's press places it on the page, where the canvas lists it.
                placed = [items[0].name, items[1].name]
                press(items[0])
                press(items[1])
                check(wait_for(lambda: canvas.childCount == 2, 10),
                      f"the canvas lists {canvas.childCount} elements, not 2")
                elements = children(canvas)
                check([e.name for e in elements] == placed,
                      f"the canvas lists {[e.name for e in elements]}, not {placed}")
                for element in elements:
                    check(element.getRoleName() == "list item",
                          f'element "{element.name}" is a {element.getRoleName()}')
                    check(re.fullmatch(r"(Data field|Graphic field|Free text) \w+ at "
                                       r"\d+, \d+, \d+ by \d+", element.description or ""),
                          f'element "{element.name}" is described as "{element.description}"')
                    extents = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    check(extents.width > 0 and extents.height > 0,
                          f'element "{element.name}" has no size on the screen')
                if len(elements) == 2:
                    check(has(elements[1], pyatspi.STATE_SELECTED)
                          and not has(elements[0], pyatspi.STATE_SELECTED),
                          "the element placed last is not the one selected")

        # Every control, shown or not, says what it is.
        for node in find_all(app, lambda n: n.getRoleName() in CONTROLS):
            where = node.parent.name or node.parent.getRoleName() if node.parent else ""
            check((node.name or "").strip(), f"a {node.getRoleName()} without a name in {where}")
        for role, name in (("spin button", "Grid spacing"), ("progress bar", "Progress"),
                           ("push button", "Abort"), ("page tab", "Page uploader"),
                           ("text", "Search the palette")):
            check(find_all(app, is_role(role, name)), f'no {role} "{name}"')

        tree += ["", "# after a group opened and two items were placed"] + dump(app)
        write(tree_file, tree)
    finally:
        program.send_signal(signal.SIGTERM)
        try:
            ended = program.wait(30)
        except subprocess.TimeoutExpired:
            program.kill()
            ended = program.wait()
    # Ended by the signal as the designer ends on it; anything else is a fault it reported.
    check(ended in (0, -signal.SIGTERM), f"the designer ended with {ended}")
    if failures and not tree_file:
        print("\n".join(tree))
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("accessibility tree checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
