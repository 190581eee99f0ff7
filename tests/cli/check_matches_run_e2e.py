#!/usr/bin/env python3
"""`--check` against the real run, through the real program, one table of cases.

For each case a fresh terminal is made and changed as the case says; then, for --install
and for --uninstall, in JSON and in text: the status (`--list`), the `--check` (which must
change nothing on disk), then the real run. Per terminal the check gives the run's verdict
(changed / unchanged / failed / not found), reason code and text, and the same totals and
exit status. Where the run fails for a reason known beforehand, the status is Unknown with
that reason and never Installed.

Usage: check_matches_run_e2e.py PROGRAM
"""

import fcntl
import json
import os
import shutil
import sys
import tempfile

from program_fixture import program_folder, run_program, tree

KIT = {"Alpha.ex5": "experts", "Beta.ex5": "experts", "Meter.ex5": "indicators", "Sweep.ex5": "scripts",
       "Chart.tpl": "templates"}
FOLDERS = {"experts": "Experts", "indicators": "Indicators", "scripts": "Scripts", "templates": "Profiles/Templates"}
NOBODY = 65534
ELEVATED = os.geteuid() == 0


def fail(text):
    print(f"check e2e: FAILED: {text}", file=sys.stderr)
    sys.exit(1)


class Fixture:
    """A program folder with the kit, an APPDATA with one terminal T1, a home of its own."""

    def __init__(self, program, work):
        self.work = work
        os.chmod(work, 0o755)
        self.exe = program_folder(work, program, KIT)
        self.appdata = os.path.join(work, "appdata")
        self.terminal = os.path.join(self.appdata, "MetaQuotes", "Terminal", "T1")
        os.makedirs(os.path.join(self.terminal, "MQL5"))
        self.home = os.path.join(work, "home")
        os.makedirs(self.home)

    def mql5(self, *parts):
        return os.path.join(self.terminal, "MQL5", *parts)

    def run(self, *args):
        code, out, _ = run_program(self.exe, self.home, self.appdata, args)
        return code, out


# ---------------------------------------------------------------------------------------
# The cases: each changes a fresh fixture; `status` is what --list must say of T1 after it
# (None: not looked at), `reason` a part of the run's reason where the run fails.

def installed(fx):
    code, out = fx.run("--install", "--all")
    if code != 0:
        fail(f"the first install failed: {out}")


def link_at_scripts(target):
    def change(fx):
        installed(fx)
        shutil.rmtree(fx.mql5("Scripts"))
        os.symlink(target(fx), fx.mql5("Scripts"))
    return change


def foreign_link_at_scripts(fx):
    installed(fx)
    elsewhere = os.path.join(fx.work, "elsewhere")
    os.makedirs(elsewhere)
    shutil.rmtree(fx.mql5("Scripts"))
    os.symlink(elsewhere, fx.mql5("Scripts"))
    os.lchown(fx.mql5("Scripts"), NOBODY, NOBODY)
    os.chown(fx.mql5(), NOBODY, NOBODY)


def folder_at_target(fx):
    installed(fx)
    os.remove(fx.mql5("Experts", "Beta.ex5"))
    os.makedirs(fx.mql5("Experts", "Beta.ex5"))


def added_folder_gone(fx):
    added = os.path.join(fx.work, "Portable")
    os.makedirs(os.path.join(added, "MQL5"))
    code, out = fx.run("--add-folder", added)
    if code != 0:
        fail(f"--add-folder: {out}")
    shutil.rmtree(os.path.join(added, "MQL5"))


def held_by_another_run(fx):
    installed(fx)
    lock = open(os.path.join(fx.terminal, ".vormalin-install.lock"), "a")
    fcntl.flock(lock, fcntl.LOCK_EX)
    fx.held = lock  # let go when the fixture goes


def lock_file(make):
    """The kit installed, then `make` puts something at the lock file's name."""
    def change(fx):
        installed(fx)
        make(fx, os.path.join(fx.terminal, ".vormalin-install.lock"))
    return change


def foreign_lock_file(fx, lock):
    """Another account's lock file, left by its killed run (its token in it)."""
    with open(lock, "w") as f:
        f.write("0123456789abcdef0123456789abcdef 999999\n")
    os.chown(lock, NOBODY, NOBODY)


def kit_file(make):
    """The kit installed, then `make` puts something in place of the kit's Beta.ex5."""
    def change(fx):
        installed(fx)
        beta = os.path.join(os.path.dirname(fx.exe), "Beta.ex5")
        os.remove(beta)
        make(fx, beta)
    return change


def changed_file(fx):
    installed(fx)
    with open(fx.mql5("Experts", "Alpha.ex5"), "ab") as f:
        f.write(b" changed")


CASES = [
    # name, change, status of T1, part of the run's failure reason (None: served)[, the
    # commands that fail (both, unless given)]
    ("not installed", lambda fx: None, "not_installed", None),
    ("installed", installed, "installed", None),
    ("a kit file changed", changed_file, "update_available", None),
    ("MQL5/Scripts a link to itself", link_at_scripts(lambda fx: "Scripts"), "unknown",
     "Too many levels of symbolic links"),
    ("MQL5/Scripts a dangling link", link_at_scripts(lambda fx: os.path.join(fx.work, "nowhere")), "unknown",
     "No such file or directory"),
    ("a folder where a kit file belongs", folder_at_target, None, "Is a directory"),
    ("held by another running copy", held_by_another_run, "busy", "another copy"),
    ("a remembered added folder that is gone", added_folder_gone, None, None),
    # A kit file the copy refuses: never followed to another file, never waited on.
    # (The uninstall reads no kit file: it is served.)
    ("a kit file that is a FIFO", kit_file(lambda fx, beta: os.mkfifo(beta)), None, "Not a regular file",
     ("--install",)),
    ("a kit file that is a link", kit_file(lambda fx, beta: os.symlink("/etc/passwd", beta)), None,
     "Not a regular file", ("--install",)),
    # A lock file the run refuses: the status and the check foresee the refusal.
    ("a FIFO at the lock file", lock_file(lambda fx, lock: os.mkfifo(lock)), "unknown", "not made by this program"),
    ("a link at the lock file", lock_file(lambda fx, lock: os.symlink(fx.mql5("Experts", "Alpha.ex5"), lock)),
     "unknown", "not made by this program"),
]
if ELEVATED:
    CASES.append(("MQL5/Scripts another account's link, run elevated", foreign_link_at_scripts, "unknown",
                  "Not followed"))
    CASES.append(("another account's lock file left by its killed run", lock_file(foreign_lock_file), "unknown",
                  "belongs to the account 'nobody'"))


def verdicts_of_json(document):
    """Per terminal path: (verdict, reason code, reason text); the totals."""
    per_terminal = {}
    for terminal in document["terminals"]:
        reason = terminal.get("reason") or {}
        per_terminal[terminal["path"]] = (terminal["result"], reason.get("code"), reason.get("text"))
    return per_terminal, document["totals"]


def verdicts_of_text(out):
    """Per terminal line (data folder name): (verdict, reason); the summary lines."""
    served = {"changed": "served", "unchanged": "served", "ok": "served"}
    per_terminal, summary = {}, []
    for line in out.splitlines():
        fields = line.split("\t")
        if len(fields) >= 3 and fields[0] in ("changed", "unchanged", "ok", "failed", "not found"):
            verdict = served.get(fields[0], fields[0])
            reason = fields[3] if fields[0] in ("failed", "not found") and len(fields) > 3 else ""
            per_terminal[fields[1]] = (verdict, reason)
        else:
            summary.append(line)
    return per_terminal, summary


def main():
    program = sys.argv[1]
    checked = 0
    for name, change, status, reason_part, *failing in CASES:
        for command in ("--install", "--uninstall"):
            for as_json in (True, False):
                with tempfile.TemporaryDirectory(prefix="installer-check-e2e.") as work:
                    fx = Fixture(program, work)
                    change(fx)
                    what = f"{name}, {command}{' --json' if as_json else ''}"
                    code, listing = fx.run("--list", "--json")
                    if code != 0:
                        fail(f"{what}: --list: {listing}")
                    shown = {t["path"]: t for t in json.loads(listing)["terminals"]}
                    t1 = shown.get(fx.terminal)
                    if status is not None and (t1 is None or t1["status"] != status):
                        fail(f"{what}: status {t1 and t1['status']}, not {status}")
                    before = tree(work)
                    extra = ["--json"] if as_json else []
                    check_code, check_out = fx.run(command, "--all", "--check", *extra)
                    if tree(work) != before:
                        fail(f"{what}: --check changed the files")
                    run_code, run_out = fx.run(command, "--all", *extra)
                    if check_code != run_code:
                        fail(f"{what}: --check exits {check_code}, the run {run_code}\n{check_out}\n{run_out}")
                    if as_json:
                        check_terminals, check_totals = verdicts_of_json(json.loads(check_out))
                        run_terminals, run_totals = verdicts_of_json(json.loads(run_out))
                        if check_totals != run_totals:
                            fail(f"{what}: totals {check_totals} against the run's {run_totals}")
                    else:
                        check_terminals, _ = verdicts_of_text(check_out)
                        run_terminals, _ = verdicts_of_text(run_out)
                    if check_terminals != run_terminals:
                        fail(f"{what}: --check says {check_terminals}, the run {run_terminals}")
                    verdict = run_terminals.get(fx.terminal if as_json else "T1")
                    if reason_part is not None and (not failing or command in failing[0]):
                        if verdict is None or verdict[0] != "failed" or reason_part not in str(verdict):
                            fail(f"{what}: the run gave {verdict}, not a failure naming '{reason_part}'")
                        # Known beforehand: the status says so, with the run's reason.
                        if status == "unknown" and as_json and command == "--install":
                            if t1.get("status_reason") is None or t1["status_reason"]["text"] != verdict[2]:
                                fail(f"{what}: the status's reason {t1.get('status_reason')} is not the run's {verdict}")
                    checked += 1
    print(f"check e2e: --check matched the real run in {checked} runs of {len(CASES)} cases")


if __name__ == "__main__":
    main()
