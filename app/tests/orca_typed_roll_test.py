#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A roll made with real dice, typed in, heard through the screen reader Orca.

    dbus-run-session -- orca_typed_roll_test.py PROGRAM

Starts an X server and the accessibility bus of its own, Orca with speech
off (its debug log records every utterance as SPEECH OUTPUT), then the
program with its starting pool of two dice, Required Width 2 and
Difficulty 1, and presses its keys as a user would:
  Ctrl+T        Orca says the box's field with its name and what it expects;
  3 x, Enter    Orca says what is wrong with the text, and the box stays;
  4 0, Enter    the box closes, the keyboard is back on Roll, and Orca says
                the roll as a roll is said, "4 / 10, Failure: no set, as no
                two dice show the same face", after it has said where the
                keyboard is, so that the move of the focus does not cut it
                short;
  Ctrl+H        the roll history opens on that roll, and Orca reads its row
                with the column names, "Typed yes" last.

Exit code 0 when all held, 1 on a failure, 77 (a skip) when Orca cannot run
here, with the reason.
"""

import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import speak_english  # noqa: E402
from orca_speech_test import (  # noqa: E402
    TITLE, Failed, run_with_orca, spoken, wait_for, window_id, xdotool)

TYPED_TITLE = "Type a Roll - " + TITLE
EXPECTS = "2 faces, 1 to 10, 0 for 10, separated by spaces or commas."
WRONG = "\u201cx\u201d is not a number: type each face as a number from 1 to 10, or 0 for a 10."
ROLL = "4 / 10, Failure: no set, as no two dice show the same face"


def main():
    speak_english()  # the words compared below are English ones
    if len(sys.argv) != 2:
        print("usage: orca_typed_roll_test.py PROGRAM", file=sys.stderr)
        return 2
    program = sys.argv[1]

    def heard(session):
        orca_log = session.orca_log
        session.start_program(program)
        main_window = wait_for(lambda: window_id(TITLE), "window named %r" % TITLE)

        def heard_since(mark):
            return [spoken(said) for said in orca_log.utterances()[mark:]]

        def expect_heard(mark, test, what):
            """The place among Orca's utterances of the first one since mark
            for which test holds, once Orca has said it."""
            def place():
                return next(([mark + index] for index, said in enumerate(heard_since(mark))
                             if test(said)), None)
            try:
                return wait_for(place, what)[0]
            except Failed as failure:
                raise Failed("%s; Orca said %r" % (failure, heard_since(mark)))

        mark = len(orca_log.utterances())
        xdotool("windowfocus", "--sync", main_window)
        expect_heard(mark, lambda said: said == "Roll push button", "focus on Roll heard")

        # Ctrl+T: the field, named, and what it expects.
        mark = len(orca_log.utterances())
        xdotool("key", "ctrl+t")
        box = wait_for(lambda: window_id(TYPED_TITLE), "window named %r" % TYPED_TITLE)
        expect_heard(mark, lambda said: "Faces rolled" in said, "the field's name heard")
        expect_heard(mark, lambda said: EXPECTS.rstrip(".") in said,
                     "what the field expects heard")
        print("%-24s heard %r" % ("Ctrl+T:", heard_since(mark)))

        # A wrong part: said, and the box stays.
        xdotool("windowfocus", "--sync", box)
        mark = len(orca_log.utterances())
        xdotool("type", "3 x")
        xdotool("key", "Return")
        expect_heard(mark, lambda said: said == WRONG.rstrip("."), "what is wrong heard")
        if window_id(TYPED_TITLE) is None:
            raise Failed("the box closed on a wrong text")
        print("%-24s heard %r" % ("3 x, Enter:", heard_since(mark)))

        # The roll: said as a roll, once the keyboard is back on Roll.
        mark = len(orca_log.utterances())
        xdotool("key", "ctrl+a")
        xdotool("type", "4 0")
        xdotool("key", "Return")
        rolled = expect_heard(mark, lambda said: said == ROLL, "the typed roll heard")
        wait_for(lambda: window_id(TYPED_TITLE) is None, "the box closed")
        back = expect_heard(mark, lambda said: said == "Roll push button",
                            "the keyboard back on Roll heard")
        print("%-24s heard %r" % ("4 0, Enter:", heard_since(mark)))
        if rolled < back:
            raise Failed("the roll was said before the keyboard came back to Roll, which cut "
                         "it short: %r" % heard_since(mark))

        # The history's newest row, with the mark.
        mark = len(orca_log.utterances())
        xdotool("key", "ctrl+h")
        expect_heard(mark, lambda said: said == "Typed yes", "the history's Typed cell heard")
        expect_heard(mark, lambda said: said == "Result 4 / 10", "the typed roll's line heard")
        print("%-24s heard %r" % ("Ctrl+H:", heard_since(mark)))

    return run_with_orca(heard)


if __name__ == "__main__":
    sys.exit(main())
