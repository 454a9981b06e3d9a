#!/usr/bin/python3
# Gets a whole reading from the shipped quillora with the keyboard alone, as a
# person who cannot see the screen would, and at each window state walks the
# tree a screen reader hears (AT-SPI): names, roles and actions, the links'
# actions opening their pages, and a picture's name following the card.
#
# Usage: walk_windows.py <quillora> <work folder>
# Run inside tests/a11y/on-accessibility-bus. Needs Debian's python3-pyatspi
# (for /usr/bin/python3) and xdotool.
import os
import subprocess
import sys
import time

import pyatspi

QUILLORA, WORK = sys.argv[1], sys.argv[2]
PAGES_LOG = os.path.join(WORK, "opened-pages.txt")
SAVED_READING = os.path.join(WORK, "leo.atr")

FULL_BRAND = ("Home Business Opportunity. Start your own Internet business and make money online. "
              "Get this software fully branded for your website. Click here for more details.")
POSITIVE_CLOSED = "Click Here To Get The Details Positive Traits"
TRAIT_OPEN = "Click Here To Go Back To Main Screen"

# What each window state must offer a screen reader: (role, name). The person
# asks for 1 August 1990 (Leo) with cards only from the Major Arcana, so the
# card page shows Strength, then the Sun.
EXPECTED = {
    "input window": [
        ("text", "Name"),
        ("combo box", "Month of birth"),
        ("combo box", "Day of birth"),
        ("combo box", "Year of birth"),
        ("combo box", "Get the tarot card from one of the following options"),
        ("push button", "Get Astrology Tarot Result"),
        ("push button", "Open Previously Saved Reading"),
    ],
    "result window": [
        ("page tab", "Sun Sign Details"),
        ("page tab", "Major Arcana Tarot Cards"),
        ("label", "Your Date of Birth: August 1, 1990"),
        ("label", "Your Zodiac Sign: Leo"),
        ("image", "Leo, sun sign emblem"),
        ("label", "Element: Fire"),
        ("label", "Ruling Planet: Sun"),
        ("label", "Lucky Number: 8 & 9"),
        ("label", "Lucky Day: Sunday"),
        ("label", "Compatibility: Aries & Sagittarius"),
        ("link", POSITIVE_CLOSED),
        ("link", "Click Here To Get The Details Negative Traits"),
        ("image", "Strength, tarot card"),
        ("push button", "<< Back"),
        ("push button", "Next >>"),
        ("image", "Ace of Wands"),
        ("label", "Season: Spring and Summer"),
        ("image", "The Sun, tarot card"),
        ("push button", "Save"),
        ("push button", "Back"),
    ],
    "report window": [
        ("text", "Report"),
        ("push button", "Save"),
        ("push button", "Print"),
    ],
    "about box": [
        ("image", "Quillora program icon"),
        ("push button", "OK"),
    ],
}

# Every link of each window, by its name, and the page its action opens.
LINKS = {
    "input window": [
        ("Visit the most popular astrology forum", "home-page"),
        ("Click here to visit our web site", "home-page"),
        (FULL_BRAND, "fully-branded"),
        ("Co-brand this software for your site. Give your visitors free astrology and tarot readings "
         "under your own name. Click Here for more info on co-branding.", "co-brand"),
    ],
    "result window": [
        ("The most popular astrology and tarot discussion forum: visit our web site", "home-page"),
        (FULL_BRAND, "fully-branded"),
    ],
    "report window": [
        ("The most popular tarot discussion forum", "home-page"),
        ("Visit our web site", "home-page"),
        (FULL_BRAND, "fully-branded"),
    ],
    "about box": [
        ("Visit our web site for more astrology and tarot", "home-page"),
        ("Click here for more details.", "fully-branded"),
    ],
}

# The menu commands that open pages, by their access keys.
MENU_KEYS = [
    (("alt+d",), "donate"),
    (("alt+h", "o"), "help-web-page"),
    (("alt+h", "v"), "home-page"),
    (("alt+h", "u"), "download-web-page"),
]

# The roles a person reaches, each of which needs a name of its own.
NAMED_ROLES = {"push button", "text", "combo box", "link", "image", "page tab"}

failures = []
checks = 0
failed_checks = 0


class FlowError(Exception):
    pass


def check(condition, what):
    global checks, failed_checks
    checks += 1
    print(("ok     " if condition else "FAILED ") + what, flush=True)
    if not condition:
        failed_checks += 1
        failures.append(what)


def wait_until(condition, what, timeout=20):
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = condition()
        except Exception:  # a node that went away while it was read
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise FlowError("timed out waiting for " + what)
        time.sleep(0.05)


def eventually(condition, timeout=10):
    try:
        wait_until(condition, "a condition", timeout)
        return True
    except FlowError:
        return False


# ---- The program and its windows ---------------------------------------------------

def start_quillora():
    stand_ins = os.path.join(WORK, "bin")
    os.makedirs(stand_ins, exist_ok=True)
    # Qt opens web pages through xdg-open when no desktop says otherwise; this
    # one writes the address down instead of starting a browser.
    with open(os.path.join(stand_ins, "xdg-open"), "w") as script:
        script.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % PAGES_LOG)
    os.chmod(os.path.join(stand_ins, "xdg-open"), 0o755)
    open(PAGES_LOG, "w").close()
    if os.path.exists(SAVED_READING):  # left by an earlier run
        os.remove(SAVED_READING)
    home = os.path.join(WORK, "home")
    os.makedirs(os.path.join(home, "runtime"), mode=0o700, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               PATH=stand_ins + os.pathsep + os.environ["PATH"])
    env.pop("BROWSER", None)
    env.pop("DEFAULT_BROWSER", None)
    return subprocess.Popen([QUILLORA], env=env)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Quillora" and app.childCount:
            return app
    return None


def role_of(node):
    """The node's role by the name this script uses: the AT-SPI of Debian 13
    calls a push button just "button", Debian 12's "push button"."""
    name = node.getRoleName()
    return "push button" if name == "button" else name


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    """Every node below `node`, in reading order; a list's entries are left out."""
    for child in children(node):
        if child is None:
            continue
        yield child
        if role_of(child) != "combo box":
            yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def find(window, role, name):
    for node in descendants(window):
        if role_of(node) == role and node.name == name:
            return node
    return None


def focused(window):
    # Qt marks the selected tab focused as well, wherever the focus is.
    nodes = [n for n in descendants(window) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    others = [n for n in nodes if role_of(n) != "page tab"]
    return (others or nodes or [None])[0]


class Desktop:
    def __init__(self, process):
        self.process = process

    def window_ids(self, titled=None):
        """The program's shown X windows, newest (topmost, with no window
        manager to restack them) first."""
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True).stdout.split()
        if titled is not None:
            ids = [i for i in ids if subprocess.run(["xdotool", "getwindowname", i], capture_output=True,
                                                    text=True).stdout.strip() == titled]
        return ids[::-1]

    def active_window(self, holding, titled=None):
        """Gives the keyboard to the window that holds (role, name) — a bare X
        server gives it to none — and returns that window's node."""
        def holder():
            for window in children(application()):
                if (window.getState().contains(pyatspi.STATE_ACTIVE) and titled in (None, window.name)
                        and find(window, *holding)):
                    return window
            return None

        def ready():
            for window_id in self.window_ids(titled):
                subprocess.run(["xdotool", "windowfocus", "--sync", window_id], capture_output=True, timeout=5)
                window = holder()
                if window is not None:
                    return window
            return None
        return wait_until(ready, "a window with the %s %r" % holding)

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


# ---- Checks shared by every window -------------------------------------------------

def check_window(window, state):
    nodes = list(descendants(window))
    frame_titles = {node.name for node in nodes if role_of(node) == "panel" and node.name}
    for role, name in EXPECTED.get(state, []):
        check(any(role_of(n) == role and n.name == name for n in nodes), "%s: %s %r" % (state, role, name))
    for node in nodes:
        role = role_of(node)
        if role not in NAMED_ROLES or not showing(node):
            continue
        label = "%s: %s %r" % (state, role, node.name)
        if not node.name.strip():
            check(False, label + " has a name")
        if role == "push button" and "&" in node.name:
            check(False, label + " is named without its access-key ampersand")
        if role == "image" and node.name in frame_titles:
            check(False, label + " is named for what it shows, not its page")
        if role == "link" and "Press" not in actions(node):
            check(False, label + " offers a Press action")


def opens_page(page, command):
    """True when `command` has the program open exactly the page."""
    with open(PAGES_LOG) as log:
        before = log.read().splitlines()
    command()

    def opened():
        with open(PAGES_LOG) as log:
            lines = log.read().splitlines()
        return lines[len(before):] or None
    pages = opened() if eventually(opened) else []
    return len(pages) == 1 and pages[0].endswith("/quillora/ssd.php?page=" + page)


def check_links(window, state):
    for name, page in LINKS[state]:
        link = find(window, "link", name)
        check(link is not None and "Press" in actions(link), "%s: link %r with a Press action" % (state, name))
        if link is not None:
            press = lambda: link.queryAction().doAction(actions(link).index("Press"))
            check(opens_page(page, press), "%s: link %r opens the %s page" % (state, name, page))


def check_menu_keys(desktop, state):
    for keys, page in MENU_KEYS:
        check(opens_page(page, lambda: desktop.keys(*keys)), "%s: %s opens the %s page" % (state, " ".join(keys), page))


def check_focus(window, role, name, after):
    def on_control():
        node = focused(window)
        return node if node is not None and role_of(node) == role and node.name == name else None
    ok = eventually(on_control)
    now = focused(window)
    elsewhere = "" if ok else " (it is on the %s %r)" % ((role_of(now), now.name) if now else ("nothing", ""))
    check(ok, "after %s the focus is on the %s %r%s" % (after, role, name, elsewhere))


def answer_message(desktop, text, back_to, to_name):
    """Reads a message box as a screen reader would, closes it with Return and
    checks where the focus lands."""
    box = desktop.active_window(("label", text), titled="Quillora")
    check(role_of(box) == "alert" and box.name == "Quillora", "message %r is an alert named Quillora" % text)
    check(find(box, "push button", "OK") is not None, "message %r: push button 'OK'" % text)
    desktop.keys("Return")
    owner = desktop.active_window(back_to)
    check_focus(owner, to_name[0], to_name[1], "the message %r" % text)
    return owner


def focus_of(window):
    node = focused(window)
    return (role_of(node), node.name) if node is not None else ("nothing", "")


def tab_to(desktop, window, role, name, key="Tab"):
    """Tabs (at most a window's worth) until the control has the focus."""
    for _ in range(25):
        now = focus_of(window)
        if now == (role, name):
            return
        desktop.keys(key)
        wait_until(lambda: focus_of(window) != now, "the focus to move on %s" % key, timeout=5)
    raise FlowError("%s never reached the %s %r" % (key, role, name))


def choose_file(desktop, dialog, path):
    """Types the path into a file dialog's name box and accepts it."""
    def name_box():
        node = focused(dialog)
        return node if node is not None and role_of(node) == "text" else None
    box = wait_until(name_box, "the file name box")
    # The box's completer opens and closes its list while the path is typed;
    # on a busy machine a key can go astray then, so a wrong name is typed again.
    for attempt in range(3):
        desktop.keys("ctrl+a", "BackSpace")
        desktop.type(path)
        try:
            wait_until(lambda: box.queryText().getText(0, -1) == path, "the typed file name", timeout=5)
            break
        except FlowError:
            if attempt == 2:
                raise
    desktop.keys("Return")


def picture_named(window, name):
    return wait_until(lambda: find(window, "image", name), "the picture %r" % name, timeout=10)


# ---- The walk ------------------------------------------------------------------------

NAME_BOX = ("text", "Name")
CARD_SETS = ("combo box", "Get the tarot card from one of the following options")
LEO_EMBLEM = ("image", "Leo, sun sign emblem")


def enter_the_reading(desktop):
    """The input window, its messages, and the reading asked for."""
    window = desktop.active_window(NAME_BOX)
    check_window(window, "input window")
    check_links(window, "input window")
    check_menu_keys(desktop, "input window")
    check_focus(window, *NAME_BOX, after="opening")

    # Calculate with nothing filled in: each message hands the focus to the
    # control it names.
    desktop.keys("alt+a")
    window = answer_message(desktop, "Please Enter Your Name", NAME_BOX, NAME_BOX)
    desktop.type("Ada")
    desktop.keys("alt+a")
    window = answer_message(desktop, "Please Select Tarot Card", NAME_BOX, CARD_SETS)

    # 1 August 1990, cards only from the Major Arcana, all from the keyboard.
    tab_to(desktop, window, "combo box", "Month of birth", key="shift+Tab")
    desktop.keys(*["Down"] * 7, "Tab", "Tab")
    desktop.type("1990")
    desktop.keys("Tab", "Down")
    # A list is named by its question and tells the entry chosen.
    for name, entry in [("Month of birth", "August"), ("Day of birth", "1"), ("Year of birth", "1990"),
                        (CARD_SETS[1], "Cards only from Major Arcana")]:
        def tells():
            lists = [n for n in descendants(window) if role_of(n) == "combo box" and n.name == name]
            return len(lists) == 1 and lists[0].description == entry
        check(eventually(tells), "input window: %r tells %r" % (name, entry))
    tab_to(desktop, window, "push button", "Get Astrology Tarot Result")
    desktop.keys("space")


def read_the_result(desktop):
    """The result window's pages, its trait view and paging through the cards."""
    window = desktop.active_window(LEO_EMBLEM)
    check_window(window, "result window")
    check_links(window, "result window")
    check_menu_keys(desktop, "result window")

    # The trait view through the link's own action: the link now leads back
    # and carries the open text, which is shown.
    positive = find(window, "link", POSITIVE_CLOSED)
    positive.queryAction().doAction(actions(positive).index("Press"))
    opened = wait_until(lambda: find(window, "link", TRAIT_OPEN), "the open positive traits")
    traits = opened.description
    check(len(traits) > 100 and any(role_of(n) == "label" and n.name == traits and showing(n)
                                    for n in descendants(window)),
          "result window: the open trait view's text is shown and described on its link")
    opened.queryAction().doAction(actions(opened).index("Press"))
    wait_until(lambda: find(window, "link", POSITIVE_CLOSED), "the closed positive traits")

    # Paging with the keyboard: the picture's name follows the card.
    desktop.keys("ctrl+Tab")
    tab_to(desktop, window, "push button", "Next >>")
    desktop.keys("space")
    check(picture_named(window, "Sun, tarot card") is not None,
          "result window: Next names the picture 'Sun, tarot card'")
    check(find(window, "image", "Strength, tarot card") is None, "result window: the Strength picture is renamed")
    desktop.keys("space")
    window = answer_message(desktop, "You have reached the last card", LEO_EMBLEM, ("push button", "Next >>"))
    desktop.keys("shift+Tab", "space")
    check(picture_named(window, "Strength, tarot card") is not None,
          "result window: Back names the picture 'Strength, tarot card'")
    return window


def save_from_the_report(desktop, window):
    """The report window, its links, and Save through Qt's file dialog."""
    on_result = focus_of(window)
    desktop.keys("alt+s")
    report = desktop.active_window(("text", "Report"))
    check_window(report, "report window")
    check_links(report, "report window")
    on_report = focus_of(report)
    desktop.keys("alt+s")
    choose_file(desktop, desktop.active_window(("push button", "Save"), titled="Quillora"), SAVED_READING)
    check(eventually(lambda: os.path.isfile(SAVED_READING)), "report window: the reading is saved with the keyboard")
    report = desktop.active_window(("text", "Report"))
    check_focus(report, *on_report, after="the save dialog")
    desktop.keys("Escape")
    window = desktop.active_window(LEO_EMBLEM)
    check_focus(window, *on_result, after="the report window")
    return on_result


def visit_the_about_box(desktop, on_result):
    """The about box, from the Help menu of the result window."""
    desktop.keys("alt+h", "a")
    about = desktop.active_window(("image", "Quillora program icon"))
    check_window(about, "about box")
    check_links(about, "about box")
    check_focus(about, "push button", "OK", "opening the about box")
    desktop.keys("Return")
    window = desktop.active_window(LEO_EMBLEM)
    check_focus(window, *on_result, after="the about box")


def open_the_saved_reading(desktop):
    """Back to a fresh input window, then the saved reading opened again."""
    desktop.keys("alt+b")
    desktop.active_window(NAME_BOX)
    desktop.keys("alt+o")
    choose_file(desktop, desktop.active_window(("push button", "Open"), titled="Select the source file"),
                SAVED_READING)
    window = desktop.active_window(LEO_EMBLEM)
    check(find(window, "label", "Your Date of Birth: August 1, 1990") is not None,
          "the saved reading opens again with the keyboard")


def walk(desktop):
    started = time.monotonic()
    enter_the_reading(desktop)
    result = read_the_result(desktop)
    on_result = save_from_the_report(desktop, result)
    visit_the_about_box(desktop, on_result)
    open_the_saved_reading(desktop)
    desktop.keys("alt+f", "x")
    wait_until(lambda: desktop.process.poll() is not None, "the program to end")
    check(desktop.process.returncode == 0,
          "File, Exit ends the program cleanly (exit code %d)" % desktop.process.returncode)
    print("walked every window in %.1f s" % (time.monotonic() - started))


def main():
    process = start_quillora()
    try:
        wait_until(application, "Quillora on the accessibility bus", timeout=30)
        walk(Desktop(process))
    except FlowError as error:
        failures.append(str(error))
        print("FAILED " + str(error))
    finally:
        if process.poll() is None:
            process.kill()
    print("%d passed, %d failed" % (checks - failed_checks, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
