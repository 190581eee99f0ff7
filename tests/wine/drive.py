#!/usr/bin/python3
"""Drives the program's window the way a user does, with the pointer, in an X display with no
window manager (keys are unreliable there; clicks are not). Buttons are found by their colour
in a screenshot of the window, not by fixed coordinates, so a change of layout does not break
the driver: the program's main buttons are filled with a strong colour (the theme's blue,
UNINSTALL FILES red) on grey.

  drive.py window TITLE [SECONDS]       waits for a visible window titled TITLE, prints its id
  drive.py click WINDOW BUTTON          BUTTON: select-all | clear-all | add-folder | install |
                                        uninstall | second-tab (the tab right of the selected one)
  drive.py opens WINDOW BUTTON          clicks BUTTON and prints the id of the new window it
                                        opened (a folder picker)
  drive.py context-menu WINDOW          right-clicks the File Settings tab's first text box:
                                        exit 0 when a menu opened (and closed again)
  drive.py dialog SECONDS TITLE...      waits for a dialog with one of the titles, prints
                                        "<id> <title>"
  drive.py answer WINDOW BUTTON         BUTTON: ok (the last button) | yes (first) | no (second)
  drive.py buttons WINDOW               prints the coloured areas found (for diagnosis)
  drive.py geometry WINDOW              prints "x y width height" of the window on the screen
Sizes are measured against the window's width, so the driver works at any display scaling.
"""
import re
import subprocess
import sys
import time


def run(*args: str) -> str:
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def visible_windows(title_pattern: str) -> list[str]:
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_pattern],
                            capture_output=True, text=True)
    return result.stdout.split()


def window_name(window: str) -> str:
    return run("xdotool", "getwindowname", window).strip()


def wait_for_window(titles: list[str], seconds: float) -> tuple[str, str]:
    deadline = time.monotonic() + seconds
    pattern = "^(" + "|".join(re.escape(t) for t in titles) + ")$"
    while time.monotonic() < deadline:
        for window in visible_windows(pattern):
            name = window_name(window)
            if name in titles:
                return window, name
        time.sleep(0.2)
    raise SystemExit(f"drive: no visible window titled {' or '.join(titles)} within {seconds:g} s")


def screenshot(window: str) -> tuple[int, int, bytes]:
    """The window's pixels as RGB bytes (a binary PPM read from ImageMagick)."""
    data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    fields = []
    position = 0
    while len(fields) < 4:  # magic, width, height, maximum value; comments are not written
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit("drive: unexpected screenshot format")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1:position + 1 + width * height * 3]


def is_coloured(r: int, g: int, b: int) -> bool:
    # The theme's blues and reds (light and dark, normal and hovered) are far from grey;
    # the greys, the text and white of everything else are not.
    return max(r, g, b) - min(r, g, b) >= 60


def coloured_regions(window: str) -> list[tuple[int, int, int, int]]:
    """Bounding boxes (x, y, width, height) of the connected coloured areas of a window."""
    width, height, pixels = screenshot(window)
    coloured = bytearray(width * height)
    for index in range(width * height):
        r, g, b = pixels[3 * index], pixels[3 * index + 1], pixels[3 * index + 2]
        if is_coloured(r, g, b):
            coloured[index] = 1
    seen = bytearray(width * height)
    regions = []
    for start in range(width * height):
        if not coloured[start] or seen[start]:
            continue
        seen[start] = 1
        stack = [start]
        left, top, right, bottom = width, height, 0, 0
        while stack:
            index = stack.pop()
            x, y = index % width, index // width
            left, right = min(left, x), max(right, x)
            top, bottom = min(top, y), max(bottom, y)
            for neighbour in (index - 1 if x > 0 else -1, index + 1 if x + 1 < width else -1,
                              index - width, index + width):
                if 0 <= neighbour < width * height and coloured[neighbour] and not seen[neighbour]:
                    seen[neighbour] = 1
                    stack.append(neighbour)
        box = (left, top, right - left + 1, bottom - top + 1)
        if box[2] >= 30 and box[3] >= 15:  # buttons, not check marks or text
            regions.append(box)
    return regions


def window_geometry(window: str) -> tuple[int, int, int, int]:
    shell = dict(line.split("=", 1) for line in
                 run("xdotool", "getwindowgeometry", "--shell", window).split() if "=" in line)
    return int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"])


def main_window_button(window: str, button: str) -> tuple[int, int, int, int]:
    regions = coloured_regions(window)
    if button == "second-tab":
        # The selected tab is the topmost coloured area; the next tab lies just right of it.
        tab = min(regions, key=lambda r: r[1])
        return (tab[0] + tab[2] + 4, tab[1], tab[2], tab[3])
    window_width = window_geometry(window)[2]
    unit = window_width / 600  # one of the window's logical pixels, at 600 wide
    # INSTALL FILES and UNINSTALL FILES span the page: the two lowest wide coloured areas.
    wide = sorted((r for r in regions if r[2] >= window_width * 0.6), key=lambda r: r[1])
    if len(wide) < 2:
        raise SystemExit(f"drive: no INSTALL/UNINSTALL buttons among coloured areas {regions}")
    install, uninstall = wide[-2], wide[-1]
    if button == "install":
        return install
    if button == "uninstall":
        return uninstall
    # Select All: the first button of the row right above INSTALL FILES; Clear All, grey,
    # is the next one, as wide, a small gap further right.
    row = [r for r in regions if 60 * unit <= r[2] <= 160 * unit and r[1] + r[3] <= install[1]
           and install[1] - (r[1] + r[3]) <= 60 * unit]
    if not row:
        raise SystemExit(f"drive: no Select All button among coloured areas {regions}")
    lowest = max(r[1] + r[3] for r in row)
    select = min((r for r in row if r[1] + r[3] >= lowest - 3), key=lambda r: r[0])
    gap = round(10 * unit)
    if button == "add-folder":
        # Add Folder…, blue, ends the row.
        return max((r for r in row if r[1] + r[3] >= lowest - 3), key=lambda r: r[0])
    return select if button == "select-all" else (select[0] + select[2] + gap, select[1], select[2], select[3])


def first_text_box(window: str) -> tuple[int, int]:
    """A point inside the first list's text box of the File Settings tab: below the tabs, in
    the middle of the page's width."""
    regions = coloured_regions(window)
    tab = min(regions, key=lambda r: r[1])
    width = window_geometry(window)[2]
    unit = width / 600
    return width // 2, tab[1] + tab[3] + round(90 * unit)


def visible_windows_all() -> set[str]:
    """Every visible window, titled or not (a pop-up menu has no title)."""
    try:
        return set(run("xdotool", "search", "--onlyvisible", "--name", "").split())
    except subprocess.CalledProcessError:
        return set()


def opened_by(window: str, button: str) -> str:
    """Clicks a main window button and gives the new visible window it opened (a native
    dialog's title is Wine's, not the program's, so it is found by being new)."""
    before = visible_windows_all()
    click(window, main_window_button(window, button))
    for _ in range(300):
        time.sleep(0.1)
        new = visible_windows_all() - before
        if new:
            time.sleep(0.5)  # let it draw
            return sorted(new)[0]
    raise SystemExit(f"drive: {button} opened no window within 30 s")


def context_menu(window: str) -> int:
    """Right-clicks the first text box and tells whether a new window (the menu) appeared; a
    click beside it closes it again (keys are unreliable without a window manager)."""
    before = visible_windows_all()
    x, y = first_text_box(window)
    run("xdotool", "mousemove", "--window", window, str(x), str(y))
    time.sleep(0.1)
    run("xdotool", "click", "3")
    for _ in range(50):
        time.sleep(0.1)
        if visible_windows_all() - before:
            run("xdotool", "mousemove", "--window", window, "5", str(y))
            run("xdotool", "click", "1")
            time.sleep(0.3)
            return 0 if not visible_windows_all() - before else 1
    return 1


def dialog_button(window: str, button: str) -> tuple[int, int, int, int]:
    _, height, _ = screenshot(window)
    buttons = sorted((r for r in coloured_regions(window) if r[1] >= height // 2 and r[3] <= 60),
                     key=lambda r: r[0])
    if not buttons:
        raise SystemExit("drive: the dialog shows no coloured button")
    if button == "ok":
        return buttons[-1]
    if len(buttons) < 2:
        raise SystemExit(f"drive: a question needs two buttons, found {buttons}")
    return buttons[0] if button == "yes" else buttons[1]


def click(window: str, box: tuple[int, int, int, int]) -> None:
    x, y = box[0] + box[2] // 2, box[1] + box[3] // 2
    run("xdotool", "mousemove", "--window", window, str(x), str(y))
    time.sleep(0.1)
    run("xdotool", "click", "1")
    time.sleep(0.3)


def main(argv: list[str]) -> int:
    if len(argv) >= 2 and argv[0] == "window":
        window, _ = wait_for_window([argv[1]], float(argv[2]) if len(argv) > 2 else 60)
        print(window)
    elif len(argv) >= 3 and argv[0] == "dialog":
        window, title = wait_for_window(argv[2:], float(argv[1]))
        time.sleep(0.3)  # let it draw before anyone looks at it
        print(window, title)
    elif len(argv) == 3 and argv[0] == "click":
        click(argv[1], main_window_button(argv[1], argv[2]))
    elif len(argv) == 3 and argv[0] == "answer":
        click(argv[1], dialog_button(argv[1], argv[2]))
    elif len(argv) == 3 and argv[0] == "opens":
        print(opened_by(argv[1], argv[2]))
    elif len(argv) == 2 and argv[0] == "context-menu":
        return context_menu(argv[1])
    elif len(argv) == 2 and argv[0] == "geometry":
        print(*window_geometry(argv[1]))
    elif len(argv) == 2 and argv[0] == "buttons":
        for region in coloured_regions(argv[1]):
            print(*region)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
