"""What Orca says while a learner goes through the program with the keyboard.

Each path starts the program afresh and presses its keys one step at a time
with xdotool; after each step it waits until Orca has said what the step
must make it say (and then until Orca falls silent), reading the texts that
Orca sent to the speech server from the server's protocol log.

A step's `says` are patterns that whole utterances must match, in this order
(others may come between); `once` are patterns of which exactly one
utterance may match, and `never` patterns that none may match. A pattern's
named groups are kept and can be used by later steps, as {name} in patterns
(the text, escaped) and in keys to type.

Run by orca_speech.sh, inside the session that it starts."""

import html
import os
import re
import subprocess
import sys
import time
import unicodedata

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    # Orca needs them too: the run fails with the packages named.
    print(f"FAIL: {sys.executable} cannot use Atspi ({error}); scripts/install-deps installs "
          "python3-gi and gir1.2-atspi-2.0", file=sys.stderr)
    sys.exit(1)

SKIPPED = 77
# Under make test a piece that cannot start fails the run (see common.sh).
REQUIRE_ALL_TOOLS = bool(os.environ.get("ZIMBO_REQUIRE_ALL_TOOLS"))
LOG = os.environ["SPEECH_LOG"]
ZIMBO = os.environ["ZIMBO"]
ORCA_PID = int(os.environ["ORCA_PID"])
# Only prints what Orca says, whatever it is: to see what a change does.
RECORD = bool(os.environ.get("ORCA_RECORD"))
# The program's draws start from this seed (ZIMBO_RANDOM_SEED), the same in
# every run, so that a failure repeats; ORCA_SEED=N tries another.
SEED = os.environ.get("ORCA_SEED") or "20261224"

# Orca falls silent for this long once it has said all a step makes it say.
QUIET = 0.7
# Longest wait for an utterance, however slow the machine.
PATIENCE = 30

# The answer box types the accented letters with these keys (see the README).
KEY_OF_LETTER = {
    "á": "'", "é": ";", "í": "`", "ó": "=", "ö": "0",
    "ő": "[", "ú": "]", "ü": "-", "ű": "\\",
    "Á": '"', "É": ":", "Í": "~", "Ó": "+", "Ö": ")",
    "Ő": "{", "Ú": "}", "Ü": "_", "Ű": "|",
}

DRILL_TITLE = r"Zimbo! 9\. lecke: {exercise}\."
WRONG = "Sorry, it's wrong. Try again. Pay attention to the spelling too."
MESSAGE_TITLE = r"alert Zimbo! 9\. lecke\."
ANSWER_BOX = ["Answer text.", r"(?P<word>\S+)\."]


def fail(message):
    print(f"FAIL: {message} (ORCA_SEED={SEED} repeats the draws)", file=sys.stderr)
    sys.exit(1)


def fault(message):
    """A step's fault: fails the run, or is only shown while recording."""
    if RECORD:
        print(f"    ({message})")
    else:
        fail(message)


class Speech:
    """The utterances in the speech server's protocol log, Orca's and those
    of any other client (the program's own voice)."""

    # Each text a client sends is logged as "FD:DATA:|TEXT" up to a line
    # "| (LENGTH)"; a client names itself with SET SELF CLIENT_NAME. The log
    # is searched as bytes: a step starts at the log's size, a count of
    # bytes, and the accented letters before it take two bytes each but one
    # character, so positions in the decoded text would put an utterance
    # said just after the start before it.
    DATA = re.compile(rb"(\d+):DATA:\|(.*?)\r?\n\| \(\d+\)", re.S)
    NAME = re.compile(r"SET SELF CLIENT_NAME (\S+)", re.I)

    def size(self):
        return os.path.getsize(LOG) if os.path.exists(LOG) else 0

    def said(self, start):
        """(client, text) of every utterance since the log's size was start."""
        with open(LOG, "rb") as log:
            logged = log.read()
        clients = {}
        speaking = set()  # the clients whose SPEAK text is being logged
        said = []
        for match in self.DATA.finditer(logged):
            client, data = (group.decode("utf-8", "replace") for group in match.groups())
            name = self.NAME.match(data)
            if name:
                clients[client] = name.group(1)
            if client in speaking:
                if data == ".":
                    speaking.discard(client)
                    continue
            elif data.upper().startswith(("CHAR ", "KEY ")):
                # A single character or key, spoken by its name.
                data = data.split(" ", 1)[1]
            else:
                if data.upper() == "SPEAK":
                    speaking.add(client)
                continue  # a command
            if match.start() < start:
                continue
            # The text of one line; Orca's is marked up (SSML). Format
            # characters such as the word joiners of a box's layout are not
            # spoken.
            text = html.unescape(re.sub(r"<[^>]*>", "", data))
            text = "".join(c for c in text if unicodedata.category(c) != "Cf")
            text = " ".join(text.split())
            if text:
                said.append((clients.get(client, client), text))
        return said

    def since(self, start):
        """What Orca said since the log's size was start."""
        return [text for client, text in self.said(start) if ":Orca:" in client]

    def others(self, start):
        """What other clients said since then."""
        return [(client, text) for client, text in self.said(start) if ":Orca:" not in client]


speech = Speech()


def matches(said, patterns, context):
    """Matches the patterns in order against a subsequence of `said`, each
    filled in with what the steps before and the patterns before found;
    returns the named groups, or None."""
    groups = {}
    position = 0
    for pattern in patterns:
        pattern = fill(pattern, {**context, **groups})
        for i in range(position, len(said)):
            match = re.fullmatch(pattern, said[i])
            if match:
                groups.update(match.groupdict())
                position = i + 1
                break
        else:
            return None
    return groups


def wait_quiet(start):
    """Waits until nothing has been sent to the server for QUIET seconds."""
    deadline = time.monotonic() + PATIENCE
    size, since = speech.size(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = speech.size()
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= QUIET:
            return
    fail(f"Orca did not fall silent within {PATIENCE} s: {speech.since(start)}")


class Step:
    def __init__(self, name, keys=None, says=(), once=(), never=()):
        self.name, self.keys = name, keys
        self.says, self.once, self.never = list(says), list(once), list(never)


class Unknown(dict):
    """What a recording run puts for what an earlier step did not find."""

    def __init__(self, known, unknown):
        super().__init__(known)
        self.unknown = unknown

    def __missing__(self, key):
        return self.unknown


def fill(pattern, context):
    known = {k: re.escape(v) for k, v in context.items() if isinstance(v, str)}
    return pattern.format_map(Unknown(known, r"\S*"))


def press(keys, context):
    """Keys as xdotool names them, blank-separated; "type:TEXT" types TEXT
    with the keys of the answer box."""
    for key in keys.split():
        if key.startswith("type:"):
            text = key[len("type:"):].format_map(Unknown(context, ""))
            typed = "".join(KEY_OF_LETTER.get(c, c) for c in text)
            # After "--" no text is read as an option: "-vegem" types üvegem.
            subprocess.run(["xdotool", "type", "--delay", "150", "--", typed], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.1)


def run_step(path, step, context, quiet=True):
    start = speech.size()
    if step.keys:
        press(step.keys, context)
    deadline = time.monotonic() + (5 if RECORD else PATIENCE)
    while matches(speech.since(start), step.says, context) is None:
        if time.monotonic() > deadline:
            if RECORD:
                break
            said = speech.since(start)
            fail(f"{path}, {step.name}: Orca did not say {step.says}; it said {said}")
        time.sleep(0.1)
    if quiet:
        wait_quiet(start)
    said = speech.since(start)
    print(f"  {step.name} ({step.keys or 'no key'}): {' | '.join(said)}")
    groups = matches(said, step.says, context)
    if groups is None:
        fault(f"{path}, {step.name}: Orca did not say {step.says}")
        return
    for pattern in step.once:
        pattern = fill(pattern, context)
        count = sum(1 for s in said if re.fullmatch(pattern, s))
        if count != 1:
            fault(f"{path}, {step.name}: {pattern!r} was said {count} times, not once: {said}")
    for pattern in step.never:
        pattern = fill(pattern, context)
        if any(re.fullmatch(pattern, s) for s in said):
            fault(f"{path}, {step.name}: Orca said {pattern!r}: {said}")
    context.update(groups)


def run_path(name, steps):
    print(f"{name}:")
    start = speech.size()
    program = subprocess.Popen(
        [ZIMBO],
        env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", ZIMBO_RANDOM_SEED=SEED),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    try:
        context = {"path start": start}
        # The main menu after the splash, whatever else was said on the way.
        run_step(name, Step("at start", None, MAIN_MENU_AT_START), context)
        for step in steps:
            if callable(step):
                step(name, context)
            else:
                run_step(name, step, context)
    finally:
        end(program)
    if program.returncode != 0:
        fail(f"{name}: the program ended with {program.returncode}")
    wait_quiet(start)


def end(program):
    """Ends the program as a learner does, closing its windows (Alt+F4 to
    the window manager): one killed would leave the speech server with a
    client that went without a word."""
    for _ in range(4):
        if program.poll() is not None:
            return
        subprocess.run(["xdotool", "key", "alt+F4"], check=False)
        try:
            program.wait(2)
        except subprocess.TimeoutExpired:
            pass
    program.terminate()
    program.wait(10)


def solve_all(path, context):
    """Answers every item right at the first try, asking Solution for each,
    up to the completion message."""
    for _ in range(200):
        # Orca is not waited for here until it falls silent, only until it has
        # said what the step is for: eighteen items take long enough.
        run_step(path, Step("Solution", "alt+l", [SOLUTION, button("OK")]), context, quiet=False)
        run_step(path, Step("close the Solution", "Return", ANSWER_BOX), context, quiet=False)
        start = speech.size()
        press("ctrl+a type:{solution} Return", context)
        deadline = time.monotonic() + PATIENCE
        while True:
            said = speech.since(start)
            if matches(said, ["return", r"[^\s.]+|alert .*"], context) is not None:
                break
            if time.monotonic() > deadline:
                fail(f"{path}: after a right answer neither the next word nor the end: {said}")
            time.sleep(0.1)
        wait_quiet(start)
        said = speech.since(start)
        if matches(said, ["alert .*"], context) is not None:
            print(f"  the last right answer: {' | '.join(said)}")
            if matches(said, [MESSAGE_TITLE, COMPLETED, FIRST_TRY, "OK push button."],
                       context) is None:
                fail(f"{path}: the completion message was not read as title, text, button: {said}")
            if sum(1 for s in said if re.fullmatch(COMPLETED, s)) != 1:
                fail(f"{path}: the completion message was not read once: {said}")
            return
    fail(f"{path}: the exercise did not end")


COMPLETED = re.escape(
    'The exercise has been accomplished. If you want to restart it, click the "Restart" button.')
# Every item right at its first try, no mistake to count.
FIRST_TRY = r"Right at the first try: (\d+) of \1\."
SOLUTION = r"The correct solution is: (?P<solution>\S+?)\.?"
HELP = r'Click the "Start" button and put your solution in the gap\..*'
DESCRIBED_NOUN = r"Write the possessive form of {word}, 1st person singular \(my\)\.?"
# The menu bar, which an access key must not leave the focus on.
MENU_BAR = [r"Options\b.*", r"OnTop\b.*"]
DESCRIBED_VERB = r"Write the infinitive of {word}\.?"
# The noun with the person it asks for, whichever was drawn (1a-c).
DESCRIBED_PERSON = (r"Write the possessive form of {word}, "
                    r"(1st person singular \(my\)|2nd person singular \(your\)"
                    r"|3rd person singular \(his, her\))\.?")
ANY_PERSON = r".*\b(1st|2nd|3rd) person singular\b.*"


def button(caption):
    return re.escape(caption) + r" push button\."


MAIN_MENU_AT_START = [r"Zimbo! 9\. Lecke frame\.", button("1a")]
OPEN_1A = Step("open exercise 1a", "Return",
               [DRILL_TITLE.format(exercise="1a") + r" frame\.", r"1a\. " + button("Start")])


def silent_program(path, context):
    """The program's own voice stays off while a screen reader runs."""
    others = speech.others(context["path start"])
    if others:
        fault(f"{path}: the program spoke while Orca ran: {others}")


# Start and the stops after it, in the drill window before Start: 1a, the
# button of the exercise on, is disabled.
DRILL_TAB_STOPS = [
    r"1a\. " + button("Start"), button("Help"), button("Exit"), button("Solution"),
    button("1b"), button("1c"), button("1abc"), button("2"), button("4"),
    r"Right answers read only text\.", r"Answer text\.", button("Next"), button("Plus"),
    button("Char"),
]

# The same in the rewrite window, the window of exercise 4.
REWRITE_TAB_STOPS = [
    button("Start"), button("Help"), button("Exit"), button("Solution"), button("1a"),
    button("1b"), button("1c"), button("1a-c"), button("2"), r"Rewritten text text\.",
    r"Lead-in text\.", r"Answer text\.", r"Closing read only text\.", button("Next"),
    button("Plus"), button("Char"),
]


def speak_item():
    """The Speak item of the exercise window's Options menu, as the
    accessibility bus has it now; None while the bus has no such item."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != "zimbo":
            continue
        app.clear_cache()
        nodes = [app]
        while nodes:
            node = nodes.pop()
            for j in range(node.get_child_count()):
                child = node.get_child_at_index(j)
                if child is None:
                    continue
                if child.get_name() == "Speak" and child.get_role() in (
                        Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.MENU_ITEM):
                    return child
                nodes.append(child)
    return None


def wait_speak_enabled(path):
    """Waits until the Speak item can be ticked. The item is disabled, its
    tooltip saying why, while the program's voice has not answered within
    its search limit, which the voice has had by now (it has looked since
    the window opened): on a loaded machine the speech server may answer
    later, and the item is enabled then. A tick while it is disabled does
    nothing, as it should."""
    deadline = time.monotonic() + PATIENCE
    state = "not on the accessibility bus"
    while time.monotonic() < deadline:
        try:
            item = speak_item()
            if item is not None:
                if item.get_state_set().contains(Atspi.StateType.ENABLED):
                    return
                # Its tooltip, where the bus gives it as the description.
                why = item.get_description()
                state = f"disabled: {why}" if why else "disabled"
        except GLib.GError as error:
            state = f"not readable ({error.message})"
        time.sleep(0.2)
    fail(f"{path}: the Speak item was not enabled within {PATIENCE} s: {state}")


def program_speaks_when_ticked(path, context):
    """Once the learner ticks Speak, the program speaks with its own voice."""
    wait_speak_enabled(path)
    run_step(path, Step("tick Speak", "alt+o s", [r"Speak (check box )?checked\."]), context)
    start = speech.size()
    press("ctrl+l", context)
    deadline = time.monotonic() + PATIENCE
    while not speech.others(start):
        if time.monotonic() > deadline:
            fault(f"{path}: with Speak ticked, Ctrl+L did not make the program speak")
            return
        time.sleep(0.1)
    wait_quiet(start)
    print(f"  the program's voice (ctrl+l): {speech.others(start)}")


def capitalised_solution(path, context):
    """The solution with a capital, a wrong answer whose kind is told."""
    context["capitalised"] = context["solution"][:1].upper() + context["solution"][1:]
    context["capital"] = context["capitalised"][:1]


# The wrong-answer box reads today's text and then the explanation, each
# once; closing it, the capital is selected in the answer box: Orca reads the
# answer as it stands, then the box's description, which begins with the
# selected letter.
CAPITAL_EXPLAINED = r"The word has no capital letter here: write {capital} as a small letter\."


# In the story, the verb after akar not in the infinitive: the box reads the
# explanation once, and closing it selects the verb.
NOT_INFINITIVE = r"After akar the verb stands in the infinitive, with -ni: .felkel. is not the infinitive\."


def back_with_selection(line, letters, description):
    """What Orca says when the focus comes back to the answer box with letters
    selected: the line, never as if all of it were selected, then the
    letters selected and what the box asks for."""
    return dict(says=["Answer text.", line + r"\.", letters + r" selected\. " + description],
                never=[line + r"\.? selected\.?", "selected"])


def tab_stops(forward, backward):
    """Tab through the stops, then Shift+Tab back, each announced."""
    steps = [Step(f"Tab to {name}", "Tab", ["tab", name]) for name in forward]
    steps += [Step(f"Shift+Tab to {name}", "shift+Tab", ["left shift", name]) for name in backward]
    return steps


PATHS = {
    "a walk through the drill window": [
        OPEN_1A,
        Step("Start", "space", ANSWER_BOX + [DESCRIBED_NOUN]),
        Step("a wrong answer", "type:x Return",
             [MESSAGE_TITLE, re.escape(WRONG), button("OK")], once=[re.escape(WRONG)]),
        Step("close the message", "Return", ["Answer text.", r"{word}x\."]),
        Step("Solution", "alt+l", [MESSAGE_TITLE, SOLUTION, button("OK")],
             once=[r"The correct solution is: .*"], never=MENU_BAR),
        Step("close the Solution", "Return", ["Answer text."]),
        capitalised_solution,
        Step("an answer with a capital", "ctrl+a type:{capitalised} Return",
             [MESSAGE_TITLE, re.escape(WRONG), CAPITAL_EXPLAINED, button("OK")],
             once=[re.escape(WRONG), CAPITAL_EXPLAINED]),
        Step("close the message: the capital selected", "Return",
             **back_with_selection("{capitalised}", "{capital}", DESCRIBED_NOUN)),
        # The next word is read from the answer box, which keeps the focus:
        # no other control is read on the way.
        Step("a right answer", "ctrl+a type:{solution} Return", ["return", r"(?P<word>[^\s.]+)"],
             never=[re.escape(WRONG), button("Help")]),
        Step("Help", "alt+h", [MESSAGE_TITLE, HELP, button("OK")], once=[HELP], never=MENU_BAR),
        Step("close the Help", "Return", ["Answer text."]),
        Step("switch to exercise 2", "alt+2", [r"2\. " + button("Start")], never=MENU_BAR),
        Step("Start exercise 2", "alt+s", ANSWER_BOX + [DESCRIBED_VERB], never=MENU_BAR),
        Step("an accented letter, echoed by character", "type:é", ["e acute"],
             never=["semicolon"]),
        Step("an accented capital", "type:Á", ["A ACUTE"], never=["quote", "double quote"]),
        silent_program,
        program_speaks_when_ticked,
    ],
    # In 1a-c each noun comes with a person of its own: after a right answer
    # the next word and its person are said, the focus staying in the box.
    "the person of each item in 1a-c": [
        OPEN_1A,
        Step("switch to exercise 1a-c with its button", "Tab " * 6 + "space",
             [r"1a-c\. " + button("Start")]),
        Step("Start", "space", ANSWER_BOX + [DESCRIBED_PERSON]),
        *[step for _ in range(3) for step in (
            Step("Solution", "alt+l", [MESSAGE_TITLE, SOLUTION, button("OK")]),
            Step("close the Solution", "Return", ["Answer text."]),
            Step("a right answer", "ctrl+a type:{solution} Return",
                 ["return", r"(?P<word>[^\s.]+)", r"(notification )?" + DESCRIBED_PERSON],
                 once=[ANY_PERSON], never=[re.escape(WRONG), button("Help")]),
        )],
    ],
    "an exercise to its end, and Restart": [
        OPEN_1A,
        Step("switch to exercise 2 with its button", "Tab " * 7 + "space",
             [r"2\. " + button("Start")]),
        Step("Start", "space", ANSWER_BOX + [DESCRIBED_VERB]),
        solve_all,
        Step("close the completion message", "Return", [r"2\. " + button("Restart")]),
        Step("Restart", "alt+s", ANSWER_BOX + [DESCRIBED_VERB]),
    ],
    "the Tab stops of the drill window": [
        OPEN_1A,
        *tab_stops(DRILL_TAB_STOPS[1:] + DRILL_TAB_STOPS[:1],
                   DRILL_TAB_STOPS[-1:0:-1] + DRILL_TAB_STOPS[:1]),
    ],
    "a wrong answer in the story": [
        OPEN_1A,
        Step("open exercise 4", "alt+4", [r"Zimbo! 9\. lecke: 4\. frame\.", button("Start")]),
        Step("Start", "alt+s", ["Answer text.", r"Rewrite with akar: .+"]),
        Step("the verb not in the infinitive", "type:korán space type:akar space type:felkel Return",
             [r"alert Zimbo! 9\. lecke.*", re.escape(WRONG), NOT_INFINITIVE, button("OK")],
             once=[re.escape(WRONG), NOT_INFINITIVE]),
        Step("close the message: the verb selected", "Return",
             **back_with_selection("korán akar felkel", "felkel", r"Rewrite with akar: .+")),
    ],
    "the Tab stops of the rewrite window": [
        OPEN_1A,
        Step("open exercise 4", "alt+4",
             [r"Zimbo! 9\. lecke: 4\. frame\.", REWRITE_TAB_STOPS[0]]),
        *tab_stops(REWRITE_TAB_STOPS[1:] + REWRITE_TAB_STOPS[:1],
                   REWRITE_TAB_STOPS[-1:0:-1] + REWRITE_TAB_STOPS[:1]),
        Step("Start", "space", ["Answer text.", r"Rewrite with akar: .+"]),
    ],
}


def running(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def main():
    # ORCA_PATHS="NAME|NAME": only these paths, in this order (make test runs
    # them in two sessions side by side; or one, to look at it).
    chosen = os.environ.get("ORCA_PATHS")
    names = chosen.split("|") if chosen else list(PATHS)
    unknown = [name for name in names if name not in PATHS]
    if unknown:
        fail(f"no such path: {unknown}")
    # ORCA_ALL_PATHS: the paths that make test runs, in its two sessions; a
    # path that is not among them would never run.
    listed = os.environ.get("ORCA_ALL_PATHS")
    if listed is not None:
        missing = [name for name in PATHS if name not in listed.split("|")]
        if missing:
            fail(f"make test does not run {missing}: add them to tests/desktop/CMakeLists.txt")
    deadline = time.monotonic() + 60
    while matches(speech.since(0), [r"Screen reader on\."], {}) is None:
        if not running(ORCA_PID):
            reason = f"Orca ended before it was ready: {speech.since(0)}"
            if REQUIRE_ALL_TOOLS:
                fail(f"{reason} (make test needs it)")
            print(f"SKIPPED: {reason}")
            sys.exit(SKIPPED)
        if time.monotonic() > deadline:
            fail(f"Orca did not say it is on within 60 s: {speech.since(0)}")
        time.sleep(0.1)
    wait_quiet(0)
    print(f"the program's draws are seeded with {SEED} (ORCA_SEED repeats or changes it)")
    for name in names:
        run_path(name, PATHS[name])
    print("Orca said what every path must make it say")


if __name__ == "__main__":
    main()
