#!/usr/bin/env python3
"""The real program's command line at a terminal and in a pipe, and Ctrl+C.

- In a pipe (scripts, logs) standard error carries no progress; at a terminal (a
  pseudo-terminal here) it shows "Installing 1 of 4: <name>" lines; standard output is the
  same either way.
- Ctrl+C typed at the terminal (the pseudo-terminal's interrupt character, so the whole
  foreground process group gets SIGINT) stops `--install --all` after the terminal in
  progress: every terminal is whole (new kit, or exactly as before), each gets its line,
  the summary follows, and the exit status is 130. A second Ctrl+C ends the program at once;
  `--recover --all` then makes every terminal whole.

The install is slowed by strace, which delays every fsync, so Ctrl+C lands mid-run.
Usage: interrupt_e2e.py PROGRAM      (exit status 77: strace cannot trace here, skipped)
"""

import fcntl
import hashlib
import os
import pty
import shutil
import subprocess
import sys
import tempfile
import termios
import threading
import time

TERMINALS = ["T1", "T2", "T3", "T4"]
KIT = {"Alpha.ex5": "experts", "Beta.ex5": "experts", "Meter.ex5": "indicators", "Chart.tpl": "templates"}
FOLDERS = {"experts": "Experts", "indicators": "Indicators", "templates": "Profiles/Templates"}


def fail(text):
    print(f"interrupt e2e: FAILED: {text}", file=sys.stderr)
    sys.exit(1)


def tree(root):
    """Every entry below `root` with a hash of each file's bytes."""
    entries = []
    for folder, folders, files in os.walk(root):
        for name in folders:
            entries.append(os.path.relpath(os.path.join(folder, name), root) + "/")
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                entries.append(os.path.relpath(path, root) + " " + hashlib.sha256(f.read()).hexdigest()[:16])
    return sorted(entries)


class Fixture:
    def __init__(self, program, work):
        self.work = work
        self.program_dir = os.path.join(work, "program")
        self.appdata = os.path.join(work, "appdata")
        os.makedirs(self.program_dir)
        self.exe = os.path.join(self.program_dir, os.path.basename(program))
        shutil.copy2(program, self.exe)
        for i, name in enumerate(KIT):
            with open(os.path.join(self.program_dir, name), "wb") as f:
                f.write(os.urandom(64 * 1024 + i * 4096))
        lists = {"experts": [], "indicators": [], "scripts": [], "templates": []}
        for name, category in KIT.items():
            lists[category].append(name)
        with open(os.path.join(self.program_dir, "installer_config.json"), "w") as f:
            f.write(str(lists).replace("'", '"'))
        self.reset()
        home = os.path.join(work, "home")
        self.environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        self.environment.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), APPDATA=self.appdata)
        # A sanitizer build's leak check cannot run under strace (ptrace) and would abort the
        # program at its exit; everything else the sanitizers check stays on.
        if "ASAN_OPTIONS" in self.environment:
            self.environment["ASAN_OPTIONS"] += ":detect_leaks=0"

    def terminal(self, name):
        return os.path.join(self.appdata, "MetaQuotes", "Terminal", name)

    def reset(self):
        shutil.rmtree(self.appdata, ignore_errors=True)
        for name in TERMINALS:
            os.makedirs(os.path.join(self.terminal(name), "MQL5"))
            with open(os.path.join(self.terminal(name), "origin.txt"), "w") as f:
                f.write(f"C:\\Program Files\\MT5 {name}")

    def installed_tree(self):
        entries = {"MQL5/", "MQL5/Experts/", "MQL5/Indicators/", "MQL5/Scripts/", "MQL5/Profiles/",
                   "MQL5/Profiles/Templates/"}
        for name, category in KIT.items():
            with open(os.path.join(self.program_dir, name), "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()[:16]
            entries.add(f"MQL5/{FOLDERS[category]}/{name} {digest}")
        return sorted(entries)

    def judge(self, before, what):
        """Every terminal whole: the new kit, or exactly as it was; nothing of the run left."""
        served = []
        for name in TERMINALS:
            now = [e for e in tree(self.terminal(name)) if not e.startswith("origin.txt")]
            if now == self.installed_tree():
                served.append(name)
            elif now != before[name]:
                fail(f"{what}: {name} is torn:\n" + "\n".join(now))
        return served

    def run_piped(self, *args):
        done = subprocess.run([self.exe, *args], env=self.environment, cwd="/", capture_output=True, timeout=120)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def run_at_terminal(self, argv, on_output=None):
        """Runs `argv` with standard input and error on a new pseudo-terminal, its controlling
        terminal; standard output to a pipe. `on_output(text so far, master)` may type at it."""
        master, slave = pty.openpty()

        def take_terminal():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        process = subprocess.Popen(argv, env=self.environment, cwd="/", stdin=slave, stdout=subprocess.PIPE,
                                   stderr=slave, start_new_session=True, preexec_fn=take_terminal)
        os.close(slave)
        seen = bytearray()

        def read_terminal():
            while True:
                try:
                    chunk = os.read(master, 4096)
                except OSError:  # EIO: every writer has gone
                    return
                if not chunk:
                    return
                seen.extend(chunk)
                if on_output:
                    on_output(seen.decode(errors="replace"), master)

        reader = threading.Thread(target=read_terminal)
        reader.start()
        out = process.stdout.read().decode()
        status = process.wait(timeout=120)
        reader.join(timeout=10)
        os.close(master)
        return status, out, seen.decode(errors="replace")


def main():
    program = os.path.abspath(sys.argv[1])
    if shutil.which("strace") is None:
        fail("strace is needed (scripts/install-deps.sh test installs it)")
    work = tempfile.mkdtemp(prefix="installer-interrupt-e2e.")
    try:
        fixture = Fixture(program, work)
        probe = subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True)
        if probe.returncode != 0:
            print("interrupt e2e: strace cannot trace here; skipped", file=sys.stderr)
            return 77

        # In a pipe: no progress at all.
        status, piped_out, piped_err = fixture.run_piped("--install", "--all")
        if status != 0 or piped_err != "":
            fail(f"piped install ended with {status}; stderr: {piped_err!r}")
        if len(piped_out.splitlines()) != 5:
            fail(f"piped install printed:\n{piped_out}")

        # At a terminal: a line per terminal on standard error, standard output unchanged.
        fixture.reset()
        status, out, shown = fixture.run_at_terminal([fixture.exe, "--install", "--all"])
        if status != 0:
            fail(f"install at a terminal ended with {status}: {shown}")
        if out != piped_out:
            fail(f"standard output differs at a terminal:\n{out}\nin a pipe:\n{piped_out}")
        for i in range(1, 5):
            if f"Installing {i} of 4: " not in shown:
                fail(f"no progress line for terminal {i} at a terminal:\n{shown!r}")

        # Ctrl+C during the second terminal.
        fixture.reset()
        before = {name: tree(fixture.terminal(name)) for name in TERMINALS}
        before = {name: [e for e in entries if not e.startswith("origin.txt")] for name, entries in before.items()}
        slow = ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e", "inject=fsync:delay_exit=100000"]
        typed = []

        def press_ctrl_c_once(text, master, times=1):
            if "Installing 2 of 4" in text and len(typed) < times:
                time.sleep(0.2)  # in the middle of the second terminal's copies
                os.write(master, b"\x03")
                typed.append(time.monotonic())

        status, out, shown = fixture.run_at_terminal(slow + [fixture.exe, "--install", "--all"], press_ctrl_c_once)
        if not typed:
            fail(f"the run never reached the second terminal:\n{shown}")
        if status != 130:
            fail(f"stopped by Ctrl+C, the run ended with {status}, not 130:\n{out}\n{shown}")
        lines = out.splitlines()
        words = [line.split("\t")[0] for line in lines[:-1]]
        if len(lines) != 5 or words[0] != "ok" or words[2:] != ["cancelled", "cancelled"] or words[1] not in ("ok", "cancelled"):
            fail(f"the lines after Ctrl+C:\n{out}")
        served = fixture.judge(before, "after Ctrl+C")
        if lines[-1] != f"Installed successfully to {len(served)} terminals.":
            fail(f"the summary after Ctrl+C: {lines[-1]} with {served} served")
        if "Stopping after the terminal in progress" not in shown:
            fail(f"no word at the terminal that the run is stopping:\n{shown}")
        if "Installing 3 of 4" in shown:
            fail("the third terminal was begun after Ctrl+C")

        # Ctrl+C twice: the second ends the program at once; --recover makes all whole.
        fixture.reset()

        def press_ctrl_c_twice(text, master):
            press_ctrl_c_once(text, master, times=2)
            if len(typed) == 1:
                time.sleep(0.05)
                os.write(master, b"\x03")
                typed.append(time.monotonic())

        typed.clear()
        status, out, shown = fixture.run_at_terminal(slow + [fixture.exe, "--install", "--all"], press_ctrl_c_twice)
        # strace reports its tracee's death by a signal as 128 + the signal.
        if status not in (130, -2):
            fail(f"after Ctrl+C twice the run ended with {status}:\n{out}\n{shown}")
        status, out, err = fixture.run_piped("--recover", "--all")
        if status != 0:
            fail(f"--recover after Ctrl+C twice ended with {status}:\n{out}{err}")
        fixture.judge(before, "after Ctrl+C twice and --recover")
        for name in TERMINALS:
            left = [e for e in tree(fixture.terminal(name)) if ".part" in e or "vormalin" in e.lower()]
            if left:
                fail(f"{name} keeps files of the run: {left}")
        print("interrupt e2e: ok")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
