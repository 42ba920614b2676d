"""Reads the running program through the accessibility bus, as a screen
reader does: the main menu's buttons, then, after pressing "1a" with the
button's own action, the drill window's controls, the answer box's
description of the item on display, and the text of the Help message.
In the interface's language of the environment (LANGUAGE): English, German
or Hungarian, as a screen reader speaks it.

Run by atspi_read.sh, inside the session that it starts."""

import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The caption is letter-spaced ("Z I M B O !  ---   9. Lecke"); the name is
# what a screen reader reads. The product's and the lesson's names are the
# same in every language.
MAIN_MENU = "Zimbo! 9. Lecke"
DRILL_1A = "  Zimbo! 9. lecke: 1a."

# What a screen reader hears in each language of the interface.
NAMES = {
    "en": {
        "End": "End", "Help": "Help", "About...": "About...",
        "Review": "Review (0 due)", "Progress": "Progress",
        "Keep": "Keep my progress", "Forget": "Forget my progress…",
        "infinitive label": "Write the infinitive of the verbs.",
        "Start": "Start", "Exit": "Exit", "Solution": "Solution", "Next": "Next",
        "Plus": "Plus", "Char": "Char", "Answer": "Answer", "Right answers": "Right answers",
        "Person": "Person", "Options": "Options", "OnTop": "OnTop", "Speak": "Speak",
        "Listen": "Listen",
        "description": "Write the possessive form of {}, 1st person singular (my)",
        "Help message": 'Click the "Start" button and put your solution in the gap.',
        "OK": "OK",
    },
    "de": {
        "End": "Beenden", "Help": "Hilfe", "About...": "Über...",
        "Review": "Wiederholen (0 fällig)", "Progress": "Fortschritt",
        "Keep": "Fortschritt speichern", "Forget": "Fortschritt löschen…",
        "infinitive label": "Schreiben Sie den Infinitiv der Verben.",
        "Start": "Start", "Exit": "Zurück", "Solution": "Lösung", "Next": "Weiter",
        "Plus": "Plus", "Char": "Tasten", "Answer": "Antwort",
        "Right answers": "Richtige Antworten", "Person": "Person", "Options": "Optionen",
        "OnTop": "Immer im Vordergrund", "Speak": "Vorlesen", "Listen": "Anhören",
        "description": "Schreiben Sie die Possessivform von {}, 1. Person Singular (mein)",
        "Help message": "Klicken Sie auf „Start“ und schreiben Sie Ihre Lösung in die Lücke.",
        "OK": "OK",
    },
    "hu": {
        "End": "Kilépés", "Help": "Súgó", "About...": "Névjegy...",
        "Review": "Ismétlés (0 esedékes)", "Progress": "Haladás",
        "Keep": "Haladásom megőrzése", "Forget": "Haladásom törlése…",
        "infinitive label": "Írja be az igék főnévi igenevét!",
        "Start": "Indítás", "Exit": "Vissza", "Solution": "Megoldás", "Next": "Tovább",
        "Plus": "Plusz", "Char": "Betűk", "Answer": "Válasz",
        "Right answers": "Helyes válaszok", "Person": "Személy", "Options": "Beállítások",
        "OnTop": "Mindig legfelül", "Speak": "Felolvasás", "Listen": "Meghallgatás",
        "description": "Írja be a birtokos személyjeles alakot: {}, "
                       "egyes szám 1. személy (az én ...)",
        "Help message": "Kattintson az „Indítás” gombra, és írja be a megoldását az üres helyre.",
        "OK": "OK",
    },
}
N = NAMES.get(os.environ.get("LANGUAGE", "").split(":")[0], NAMES["en"])
HELP_START = N["Help message"]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.GError:
            # A window went while the bus was asked about it (the main
            # menu closes as the exercise window opens): ask again.
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"{what} did not appear on the accessibility bus within {seconds} s")


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "zimbo":
            return app
    return None


def window(app, role, name):
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_role() == role and child.get_name() == name:
            return child
    return None


def with_role(node, role):
    return [n for n in descendants(node) if n.get_role() == role]


def named(node, name, roles):
    for n in descendants(node):
        if n.get_name() == name and n.get_role() in roles:
            return n
    fail(f'no control named "{name}" in "{node.get_name()}"')


def text_of(node):
    return node.get_text(0, node.get_character_count())


def press(button):
    # The button's "Press" action, as a screen reader user activates it.
    for i in range(button.get_n_actions()):
        with warnings.catch_warnings():
            # The binding marks the name as deprecated; its replacement,
            # get_name, is hidden behind the accessible's own name.
            warnings.simplefilter("ignore", DeprecationWarning)
            name = button.get_action_name(i)
        if name == "Press":
            button.do_action(i)
            return
    fail(f'the button "{button.get_name()}" offers no Press action')


def expect(what, got, wanted):
    if got != wanted:
        fail(f"{what}: got {got!r}, expected {wanted!r}")
    print(f"{what}: {got!r}")


def fresh(node):
    # What the bus says now, not what an earlier question left in the cache.
    node.clear_cache()
    return node


def main():
    app = wait_for("the program", program)
    menu = wait_for("the main menu", lambda: window(app, Atspi.Role.FRAME, MAIN_MENU))

    buttons = [b.get_name() for b in with_role(menu, Atspi.Role.PUSH_BUTTON)]
    expect("main menu buttons", buttons,
           ["1a", "1b", "1c", "1a-c", "2", "4", N["End"], N["Review"], N["Progress"]])
    items = [m.get_name() for m in with_role(menu, Atspi.Role.MENU_ITEM)]
    expect("main menu items", items,
           [N["Options"], N["Keep"], N["Forget"], N["Help"], N["About..."]])
    labels = [label.get_name() for label in with_role(menu, Atspi.Role.LABEL)]
    if N["infinitive label"] not in labels:
        fail(f"the main menu's labels are not read by their texts: {labels}")

    press(named(menu, "1a", [Atspi.Role.PUSH_BUTTON]))
    drill = wait_for("the drill window", lambda: window(app, Atspi.Role.FRAME, DRILL_1A))
    buttons = [b.get_name() for b in with_role(drill, Atspi.Role.PUSH_BUTTON)]
    expect(
        "drill window buttons",
        sorted(buttons),
        sorted(
            [N[name] for name in ("Start", "Help", "Exit", "Solution", "Next", "Plus", "Char")]
            + ["1a", "1b", "1c", "1abc", "2", "4"]
        ),
    )
    boxes = {n.get_name() for n in with_role(drill, Atspi.Role.TEXT)}
    boxes |= {n.get_name() for n in with_role(drill, Atspi.Role.ENTRY)}
    if not {N["Answer"], N["Right answers"]} <= boxes:
        fail(f"the drill window's boxes are {sorted(boxes)}")
    print(f"drill window boxes: {sorted(boxes)}")
    named(drill, N["Person"], [Atspi.Role.LABEL, Atspi.Role.IMAGE])
    expect("drill window items", [m.get_name() for m in with_role(drill, Atspi.Role.MENU_ITEM)],
           [N["Options"], N["OnTop"], N["Speak"], N["Listen"], N["Keep"], N["Forget"]])

    answer = named(drill, N["Answer"], [Atspi.Role.TEXT, Atspi.Role.ENTRY])
    expect("answer box description before Start", fresh(answer).get_description(), "")
    press(named(drill, N["Start"], [Atspi.Role.PUSH_BUTTON]))
    description = wait_for(
        "the description of the first item",
        lambda: fresh(answer).get_description(),
    )
    word = text_of(answer).strip()
    expect(
        "answer box description",
        description,
        N["description"].format(word),
    )

    press(named(drill, N["Help"], [Atspi.Role.PUSH_BUTTON]))
    box = wait_for(
        "the Help message",
        lambda: window(app, Atspi.Role.DIALOG, "  Zimbo! 9. lecke")
        or window(app, Atspi.Role.ALERT, "  Zimbo! 9. lecke"),
    )
    texts = [n.get_name() for n in with_role(box, Atspi.Role.LABEL)]
    if not any(t.startswith(HELP_START) for t in texts):
        fail(f"the Help message's text is not read: {texts}")
    # Read once, from its label: a description repeating it is read again.
    expect("the Help message's description", box.get_description(), "")
    print(f"Help message: {next(t for t in texts if t.startswith(HELP_START)).splitlines()[0]!r}")
    press(named(box, N["OK"], [Atspi.Role.PUSH_BUTTON]))
    wait_for(
        "the closing of the Help message",
        lambda: window(app, Atspi.Role.DIALOG, "  Zimbo! 9. lecke") is None
        and window(app, Atspi.Role.ALERT, "  Zimbo! 9. lecke") is None,
    )
    print("read the main menu, the drill window and the Help message through the bus")


if __name__ == "__main__":
    main()
