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

SKIPPED = 77
LOG = os.environ["SPEECH_LOG"]
ZIMBO = os.environ["ZIMBO"]
ORCA_PID = int(os.environ["ORCA_PID"])
# Only prints what Orca says, whatever it is: to see what a change does.
RECORD = bool(os.environ.get("ORCA_RECORD"))

# Orca falls silent for this long once it has said all a step makes it say.
QUIET = 1.0
# Longest wait for an utterance, however slow the machine.
PATIENCE = 30

# The answer box types the accented letters with these keys (see the README).
KEY_OF_LETTER = {
    "á": "'", "é": ";", "í": "`", "ó": "=", "ö": "0", "ő": "[", "ú": "]", "ü": "-", "ű": "\\",
    "Á": '"', "É": ":", "Í": "~", "Ó": "+", "Ö": ")", "Ő": "{", "Ú": "}", "Ü": "_", "Ű": "|",
}

DRILL_TITLE = r"Zimbo! 9\. lecke: {exercise}\."
WRONG = "Sorry, it's wrong. Try again. Pay attention to the spelling too."
MESSAGE_TITLE = r"alert Zimbo! 9\. lecke\."
ANSWER_BOX = ["Answer text.", r"(?P<word>\S+)\."]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def fault(message):
    """A step's fault: fails the run, or is only shown while recording."""
    if RECORD:
        print(f"    ({message})")
    else:
        fail(message)


class Speech:
    """The utterances in the speech server's protocol log."""

    # Each text a client sends is logged as "DATA:|TEXT" up to a line "| (LENGTH)".
    DATA = re.compile(r"DATA:\|(.*?)\r?\n\| \(\d+\)", re.S)

    def size(self):
        return os.path.getsize(LOG) if os.path.exists(LOG) else 0

    def since(self, start):
        with open(LOG, "rb") as log:
            log.seek(start)
            logged = log.read().decode("utf-8", "replace")
        said = []
        for data in self.DATA.findall(logged):
            if data.startswith("<speak>"):
                text = html.unescape(re.sub(r"<[^>]*>", "", data))
            elif data.startswith(("CHAR ", "KEY ")):
                # A single character or key, spoken by its name.
                text = data.split(" ", 1)[1]
            else:
                continue
            text = " ".join(text.split())
            if text:
                said.append(text)
        return said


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
    return pattern.format_map(Unknown({k: re.escape(v) for k, v in context.items()}, r"\S*"))


def press(keys, context):
    """Keys as xdotool names them, blank-separated; "type:TEXT" types TEXT
    with the keys of the answer box."""
    for key in keys.split():
        if key.startswith("type:"):
            text = key[len("type:"):].format_map(Unknown(context, ""))
            typed = "".join(KEY_OF_LETTER.get(c, c) for c in text)
            subprocess.run(["xdotool", "type", "--delay", "80", typed], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.1)


def run_step(path, step, context):
    start = speech.size()
    if step.keys:
        press(step.keys, context)
    deadline = time.monotonic() + (5 if RECORD else PATIENCE)
    while matches(speech.since(start), step.says, context) is None:
        if time.monotonic() > deadline:
            if RECORD:
                break
            fail(f"{path}, {step.name}: Orca did not say {step.says}; it said {speech.since(start)}")
        time.sleep(0.1)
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
        env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1"),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    try:
        context = {}
        # The main menu after the splash, whatever else was said on the way.
        run_step(name, Step("at start", None, MAIN_MENU_AT_START), context)
        for step in steps:
            if callable(step):
                step(name, context)
            else:
                run_step(name, step, context)
    finally:
        program.terminate()
        program.wait(10)
    if program.returncode not in (0, -15):
        fail(f"{name}: the program ended with {program.returncode}")
    wait_quiet(start)


def solve_all(path, context):
    """Answers every item right at the first try, asking Solution for each,
    up to the completion message."""
    for _ in range(200):
        run_step(path, Step("Solution", "alt+l", [SOLUTION]),
                 context)
        run_step(path, Step("close the Solution", "Return", ANSWER_BOX), context)
        start = speech.size()
        press("ctrl+a type:{solution} Return", context)
        deadline = time.monotonic() + PATIENCE
        while True:
            said = speech.since(start)
            if matches(said, ["return", r"[^\s.]+|alert .*"], context):
                break
            if time.monotonic() > deadline:
                fail(f"{path}: neither the next word nor the completion after a right answer: {said}")
            time.sleep(0.1)
        wait_quiet(start)
        said = speech.since(start)
        if matches(said, ["alert .*"], context):
            print(f"  the last right answer: {' | '.join(said)}")
            if matches(said, [MESSAGE_TITLE, COMPLETED, "OK push button."], context) is None:
                fail(f"{path}: the completion message was not read as title, text, button: {said}")
            if sum(1 for s in said if re.fullmatch(COMPLETED, s)) != 1:
                fail(f"{path}: the completion message was not read once: {said}")
            return
    fail(f"{path}: the exercise did not end")


COMPLETED = r"Congratulations.*|.*[Cc]omplete.*"
SOLUTION = r"The correct solution is: (?P<solution>\S+?)\.?"

MAIN_MENU_AT_START = [r"Zimbo! 9\. Lecke frame\.", "1a push button."]

PATHS = {
    "the drill window with the keyboard": [
        Step("open exercise 1a", "Return",
             [fill(DRILL_TITLE, {"exercise": "1a"}) + " frame.", "Start push button."]),
        Step("Start", "space", ANSWER_BOX
             + [r"Write the possessive form of {word}, 1st person singular \(my\)"]),
        Step("a wrong answer", "type:x Return",
             [MESSAGE_TITLE, re.escape(WRONG), "OK push button."], once=[re.escape(WRONG)]),
        Step("close the message", "Return", ["Answer text.", r"{word}x\."]),
        Step("Solution", "alt+l", [SOLUTION],
             once=[r"The correct solution is: .*"]),
        Step("close the Solution", "Return", ["Answer text."]),
        Step("a right answer", "ctrl+a type:{solution} Return", ANSWER_BOX),
        Step("switch to exercise 2", "alt+2", [fill(DRILL_TITLE, {"exercise": "2"})]),
        Step("Start exercise 2", "alt+s", ANSWER_BOX + [r"Write the infinitive of {word}"]),
        Step("an accented letter", "type:é", ["e acute"], never=["semicolon"]),
        Step("an accented capital", "type:Á", ["A ACUTE"], never=["quote", "double quote"]),
    ],
}


def running(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def main():
    deadline = time.monotonic() + 60
    while matches(speech.since(0), [r"Screen reader on\."], {}) is None:
        if not running(ORCA_PID):
            print(f"SKIPPED: Orca ended before it was ready: {speech.since(0)}")
            sys.exit(SKIPPED)
        if time.monotonic() > deadline:
            fail(f"Orca did not say it is on within 60 s: {speech.since(0)}")
        time.sleep(0.1)
    wait_quiet(0)
    for name, steps in PATHS.items():
        run_path(name, steps)
    print("Orca said what every path must make it say")


if __name__ == "__main__":
    main()
