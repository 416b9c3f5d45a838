#!/usr/bin/env python3
"""Checks the translation files against the code.

check_translations.py LUPDATE SOURCE_DIR

The code's texts are extracted afresh into a copy of each translations/*.ts,
so a text added to the code and not yet translated counts as unfinished. Then
every message of every language must be:
  - translated (no unfinished, vanished or obsolete entry, none empty);
  - given the same placeholders (%1, %2, ... and %n) as its source, each as
    often as there;
  - given access keys (&X) that no other text of its window uses, where the
    English ones are unique too.
Prints each fault with its language, context and source; exits 1 if any.
"""

import collections
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")
ACCESS_KEY = re.compile(r"&([^&\s])")

# The contexts whose texts share one window, so their access keys must differ.
WINDOWS = {
    "main window": {"Form1"},
    "About": {"Form2"},
    "Contents": {"ContentsWindow", "ContentsModel"},
    "studio": {"VoiceStudioWindow", "SessionPanel", "SoundInputBox", "LevelMeter",
               "VoiceStudioModel"},
}


def window_of(context):
    context = context.removeprefix("tollmere::")
    for window, contexts in WINDOWS.items():
        if context in contexts:
            return window
    return context


def keys(text):
    return [key.lower() for key in ACCESS_KEY.findall(text.replace("&&", ""))]


def check(ts_path, faults):
    language = ts_path.stem.split("_", 1)[1]
    root = ElementTree.parse(ts_path).getroot()
    used = collections.defaultdict(lambda: collections.defaultdict(list))
    english = collections.defaultdict(lambda: collections.defaultdict(list))
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{language} {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            forms = [form.text or "" for form in translation.iter("numerusform")] \
                if translation is not None else []
            texts = forms or [translation.text or ""] if translation is not None else []
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                faults.append(f"{where}: {kind}")
                continue
            if not any(texts):
                faults.append(f"{where}: empty")
                continue
            for text in texts:
                if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                    faults.append(f"{where}: placeholders {sorted(PLACEHOLDER.findall(text))} "
                                  f"in {text!r}, not {sorted(PLACEHOLDER.findall(source))}")
            window = window_of(name)
            for key in set(keys(texts[0])):
                used[window][key].append((source, texts[0]))
            for key in set(keys(source)):
                english[window][key].append(source)
    for window, by_key in used.items():
        for key, holders in by_key.items():
            if len(holders) > 1 and len(english[window].get(key, [])) < len(holders):
                faults.append(f"{language} {window}: access key &{key} in "
                              + ", ".join(repr(text) for _, text in holders))
    return count


def main():
    lupdate, source_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    ts_files = sorted((source_dir / "translations").glob("tollmere_*.ts"))
    if not ts_files:
        print("no translations/tollmere_*.ts")
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in ts_files:
            copy = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, copy)
            copies.append(copy)
        # The code's texts as they are now: new ones arrive unfinished, and
        # those the code no longer has are kept as vanished.
        subprocess.run([lupdate, "-locations", "none", "-extensions", "cpp,h",
                        "audio", "core", "playback", "ui", "cli", "-ts", *map(str, copies)],
                       cwd=source_dir, check=True, stdout=subprocess.DEVNULL)
        for copy in copies:
            count = check(copy, faults)
            print(f"{copy.name}: {count} texts")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
