#!/usr/bin/env python3
"""The translations are whole and current: every text of the window and of the core's
catalogue is translated in every language, each translation has the source's placeholders
(%1 ... %9, %n) and keyboard shortcut (&), and no .ts file is stale against the code (what
scripts/update-translations.sh would change). Names every text it finds wanting.

Usage: check_translations.py <repository root>
"""
import collections
import filecmp
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["ru", "zh_CN", "ja", "es", "pt_BR", "de", "tr", "ar"]
PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
SHORTCUT = re.compile(r"&(?!&)(?=\S)")


def messages(ts_file):
    """(context, source, numerus, unfinished, translations) of every message of the file."""
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or "" if translation is not None else ""]
            yield name, source, message.get("numerus") == "yes", kind, forms


def shown(text):
    return text.replace("\n", "\\n")


def check_file(language, ts_file, problems):
    count = 0
    for context, source, numerus, kind, forms in messages(ts_file):
        count += 1
        where = f"{language}: {context}: \"{shown(source)}\""
        if kind in ("unfinished", "missing") or any(not form.strip() for form in forms):
            problems.append(f"untranslated  {where}")
            continue
        if kind in ("vanished", "obsolete"):
            problems.append(f"obsolete  {where}")
            continue
        wanted = collections.Counter(PLACEHOLDER.findall(source))
        for form in forms:
            found = collections.Counter(PLACEHOLDER.findall(form))
            if found != wanted:
                problems.append(f"placeholders {sorted(found.elements())} instead of {sorted(wanted.elements())}  "
                                f"{where} -> \"{shown(form)}\"")
            if len(SHORTCUT.findall(form)) != len(SHORTCUT.findall(source)):
                problems.append(f"keyboard shortcut (&) differs  {where} -> \"{shown(form)}\"")
    return count


def check_current(root, problems):
    """Runs the update script on a copy of the files: any change means they are stale."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch)
        for language in LANGUAGES:
            shutil.copy(root / "translations" / f"vormalin_{language}.ts", copy)
        result = subprocess.run(["bash", str(root / "scripts" / "update-translations.sh"), str(copy)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            problems.append("scripts/update-translations.sh failed:\n" + result.stdout + result.stderr)
            return
        for language in LANGUAGES:
            committed = root / "translations" / f"vormalin_{language}.ts"
            updated = copy / f"vormalin_{language}.ts"
            if filecmp.cmp(committed, updated, shallow=False):
                continue
            before = {(c, s) for c, s, *_ in messages(committed)}
            after = {(c, s) for c, s, *_ in messages(updated)}
            details = [f"    new in the code: {c}: \"{shown(s)}\"" for c, s in sorted(after - before)]
            details += [f"    gone from the code: {c}: \"{shown(s)}\"" for c, s in sorted(before - after)]
            problems.append(f"stale  translations/vormalin_{language}.ts: run scripts/update-translations.sh, "
                            "then translate what it marks unfinished\n" + "\n".join(details or ["    (layout)"]))


def main():
    root = Path(sys.argv[1]).resolve()
    problems = []
    check_current(root, problems)
    counts = {}
    for language in LANGUAGES:
        ts_file = root / "translations" / f"vormalin_{language}.ts"
        if not ts_file.exists():
            problems.append(f"missing  {ts_file}")
            continue
        counts[language] = check_file(language, ts_file, problems)
    if len(set(counts.values())) > 1:
        problems.append(f"the languages hold different numbers of texts: {counts}")
    for problem in problems:
        print(problem)
    print(", ".join(f"{language}: {count} texts" for language, count in counts.items()))
    print(f"{len(problems)} problems" if problems else "every text translated in every language")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
