#!/usr/bin/env python3
"""An elevated run (root) is not steered by another account's links, through the real program.

A standard account (nobody) owns a terminal folder T and the folders above it up to
MetaQuotes. It swaps T, or the Terminal folder above it, for a link to a folder only root
may change that holds files named like the kit. Root's `--install --all` must refuse there
(writing nothing) and `--uninstall --all` must delete nothing there; the status must not
say Installed. Then the same while root's runs go on: the account swaps T and its link
back and forth (an atomic exchange, so T is always there) as fast as it can, and root's
install and uninstall, slowed by strace at each open, stat, rename, unlink and sync, are
run again and again; the root-only folder never changes, and the real terminal ends whole.
Last, the account swaps root's staged copies in T for files of its own: root's install
never claims success over them.

Usage: elevated_walk_e2e.py PROGRAM   (exit status 77: not root, or no setpriv or strace)
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

from program_fixture import program_folder, run_program, tree

KIT = {"Alpha.ex5": "experts", "Beta.ex5": "experts", "Gamma.ex5": "experts", "Delta.ex5": "experts",
       "Meter.ex5": "indicators", "Gauge.ex5": "indicators", "Sweep.ex5": "scripts", "Clean.ex5": "scripts",
       "Chart.tpl": "templates", "Board.tpl": "templates"}
FOLDERS = {"experts": "Experts", "indicators": "Indicators", "scripts": "Scripts", "templates": "Profiles/Templates"}
NOBODY = 65534
AS_NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
REPETITIONS = 15
# Each open, stat, rename, unlink and sync of root's run waits this long (microseconds).
DELAY_US = 3000
SLOWED = "openat,newfstatat,statx,rename,renameat,renameat2,unlink,unlinkat,fsync"

# The swapper: exchanges T and T.link (renameat2 RENAME_EXCHANGE) until it is killed.
SWAPPER = r"""
import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
os.chdir(sys.argv[1])
while True:
    libc.renameat2(-100, b"T", -100, b"T.link", 2)
"""


# The staged-copy swapper: every copy root stages in T's Experts (a root-owned hidden .part
# file) is renamed away and a file of the account's own put under its name, until killed.
STAGED_SWAPPER = r"""
import os, sys, time
folder = sys.argv[1]
while True:
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        try:
            if name.startswith(".") and name.endswith(".part") and os.lstat(path).st_uid == 0 and os.lstat(path).st_size > 0:
                os.rename(path, path + ".gone")
                with open(path, "w") as f:
                    f.write("forged")
        except OSError:
            pass
    time.sleep(0.001)
"""


def fail(text):
    print(f"elevated walk e2e: FAILED: {text}", file=sys.stderr)
    sys.exit(1)


def kit_tree(root, content):
    """A terminal-like folder holding every kit file at its target, each with `content`."""
    for name, category in KIT.items():
        folder = os.path.join(root, "MQL5", FOLDERS[category])
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "w") as f:
            f.write(f"{content} {name}")


def holds(path, content):
    try:
        with open(path) as f:
            return f.read() == content
    except OSError:
        return False


def chown_tree(root, uid):
    for folder, folders, files in os.walk(root):
        for name in [folder] + [os.path.join(folder, n) for n in folders + files]:
            os.lchown(name, uid, uid)


class Fixture:
    def __init__(self, program, work):
        self.work = work
        os.chmod(work, 0o755)
        self.exe = program_folder(work, program, KIT)
        # Root's own: a terminal-like folder and a folder of terminals, with kit-named files.
        self.rootonly = os.path.join(work, "rootonly")
        kit_tree(self.rootonly, "root's own")
        self.rootonly_terminals = os.path.join(work, "rootonly-terminals")
        kit_tree(os.path.join(self.rootonly_terminals, "T"), "root's own")
        # nobody's APPDATA: MetaQuotes, Terminal and T are all the account's.
        self.appdata = os.path.join(work, "appdata")
        self.metaquotes = os.path.join(self.appdata, "MetaQuotes")
        self.terminals = os.path.join(self.metaquotes, "Terminal")
        self.terminal = os.path.join(self.terminals, "T")
        os.makedirs(os.path.join(self.terminal, "MQL5"))
        chown_tree(self.metaquotes, NOBODY)
        self.home = os.path.join(work, "home")
        os.makedirs(self.home)

    def root_state(self):
        return tree(self.rootonly), tree(self.rootonly_terminals)

    def run(self, *args, slowed=False):
        prefix = ["strace", "-f", "-o", "/dev/null", "-e", f"trace={SLOWED}",
                  "-e", f"inject={SLOWED}:delay_enter={DELAY_US}"] if slowed else []
        code, out, err = run_program(self.exe, self.home, self.appdata, args, prefix, timeout=300)
        return code, out + err

    def as_nobody(self, script):
        subprocess.run(AS_NOBODY + ["sh", "-ec", script], check=True, cwd="/")


def refused_everywhere(fx, what, steered):
    """Root's install and uninstall refuse; nothing of root's changes; the terminal at
    `steered` is shown Unknown with the refusal, never Installed."""
    before = fx.root_state()
    for command in ("--install", "--uninstall"):
        code, out = fx.run(command, "--all")
        if fx.root_state() != before:
            fail(f"{what}: root's {command} changed the root-only folders:\n{out}")
        if code != 1 or "Not followed" not in out:
            fail(f"{what}: root's {command} exited {code} without refusing the link:\n{out}")
    code, out = fx.run("--list", "--json")
    shown = [t for t in json.loads(out)["terminals"] if t["path"] == steered]
    if not shown:
        fail(f"{what}: {steered} is not listed:\n{out}")
    for terminal in shown:
        if terminal["status"] == "installed":
            fail(f"{what}: {terminal['path']} is shown Installed")
        if terminal["status"] != "unknown" or terminal["status_reason"]["code"] != "foreign_link_refused":
            fail(f"{what}: {terminal['path']} is shown {terminal['status']}, {terminal.get('status_reason')}")


def main():
    program = sys.argv[1]
    if os.geteuid() != 0 or not shutil.which("setpriv") or not shutil.which("strace"):
        print("elevated walk e2e: needs root, setpriv and strace; skipped")
        sys.exit(77)
    with tempfile.TemporaryDirectory(prefix="installer-walk-e2e.") as work:
        fx = Fixture(program, work)

        # 1. T swapped for a link to a root-only folder before root's run.
        fx.as_nobody(f"cd '{fx.terminals}' && mv T T.real && ln -s '{fx.rootonly}' T")
        refused_everywhere(fx, "1 (T a link)", fx.terminal)
        print("elevated walk e2e: 1 a link at the terminal folder itself is refused, nothing written or deleted")

        # 2. The Terminal folder above it swapped for a link to root's folder of terminals.
        fx.as_nobody(f"cd '{fx.terminals}' && rm T && mv T.real T && cd .. && mv Terminal Terminal.real && "
                     f"ln -s '{fx.rootonly_terminals}' Terminal")
        refused_everywhere(fx, "2 (Terminal a link)", fx.terminal)
        fx.as_nobody(f"cd '{fx.metaquotes}' && rm Terminal && mv Terminal.real Terminal")
        print("elevated walk e2e: 2 a link at the folder above the terminal is refused")

        # 3. The race: T and a link to the root-only folder exchanged while root's runs go on.
        before = fx.root_state()
        fx.as_nobody(f"ln -s '{fx.rootonly}' '{os.path.join(fx.terminals, 'T.link')}'")
        swapper = subprocess.Popen(AS_NOBODY + [sys.executable, "-c", SWAPPER, fx.terminals], cwd="/")
        refusals = served = 0
        try:
            for repetition in range(REPETITIONS):
                for command in ("--install", "--uninstall"):
                    code, out = fx.run(command, "--all", slowed=True)
                    if fx.root_state() != before:
                        fail(f"3: repetition {repetition + 1}, root's {command} changed the root-only folder:\n{out}")
                    refusals += out.count("Not followed")
                    served += out.count("\nok\t") + out.startswith("ok\t")
        finally:
            swapper.kill()
            swapper.wait()
        if refusals == 0:
            fail("3: no run met the link: the race was not run")
        # Put T back as the folder, then the kit must install there, whole.
        if os.path.islink(fx.terminal):
            fx.as_nobody(f"cd '{fx.terminals}' && mv T T.tmp && mv T.link T && mv T.tmp T.link")
        fx.as_nobody(f"rm '{os.path.join(fx.terminals, 'T.link')}'")
        code, out = fx.run("--install", "--all")
        if code != 0 or fx.root_state() != before:
            fail(f"3: the install afterwards: {code} {out}")
        for name, category in KIT.items():
            with open(os.path.join(fx.terminal, "MQL5", FOLDERS[category], name)) as f:
                if f.read() != f"kit {name}":
                    fail(f"3: {name} is not the kit's in the real terminal")
        print(f"elevated walk e2e: 3 {REPETITIONS} repetitions of install and uninstall against a swapping loop: "
              f"{refusals} refusals, {served} terminals served, the root-only folder untouched")


        # 4. The account swaps root's staged copies under their names while root's install
        #    waits at each rename: root never claims a terminal served whose files are not
        #    the kit's own copies.
        experts = os.path.join(fx.terminal, "MQL5", "Experts")
        chown_tree(fx.terminal, NOBODY)  # the category folders root made are the account's too
        swapper = subprocess.Popen(AS_NOBODY + [sys.executable, "-c", STAGED_SWAPPER, experts], cwd="/")
        refused = 0
        try:
            for repetition in range(3):
                code, out = fx.run("--install", "--all", "--force", slowed=True)
                kit_there = all(holds(os.path.join(fx.terminal, "MQL5", FOLDERS[c], n), f"kit {n}")
                                for n, c in KIT.items())
                if code == 0 and not kit_there:
                    fail(f"4: repetition {repetition + 1}: root's install claimed success over swapped copies:\n{out}")
                refused += code != 0
        finally:
            swapper.kill()
            swapper.wait()
        if refused == 0:
            fail("4: no run met a swapped copy: the race was not run")
        print(f"elevated walk e2e: 4 staged copies swapped under their names: {refused} of 3 installs refused, "
              "none claimed")


if __name__ == "__main__":
    main()
