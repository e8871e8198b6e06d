#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a pseudo-language catalogue: every text of a catalogue of ours as
its English source between marks, "⟦Roll⟧", accelerators and placeholders
kept, so that a test can tell a text that went through the translation
system from one that did not.

    tools/pseudo_translation.py CATALOGUE.ts PSEUDO.ts"""

import sys
import xml.etree.ElementTree as ElementTree

OPEN, CLOSE = "\u27e6", "\u27e7"


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    tree = ElementTree.parse(sys.argv[1])
    root = tree.getroot()
    # Two forms, as English has them; lrelease takes the forms by language.
    root.set("language", "en")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        translation.attrib.clear()
        for form in list(translation):
            translation.remove(form)
        marked = OPEN + source + CLOSE
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = marked
        else:
            translation.text = marked
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
