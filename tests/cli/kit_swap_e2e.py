#!/usr/bin/env python3
"""A signed kit through the real program built with a key of this build: --version names that
key's id; the kit installs; with
one byte of a kit file changed it is refused (exit 2, kit_files_changed) before any terminal
is touched; and a kit file swapped by a rename or rewritten in place while strace holds the
program at its first copy never reaches a terminal: each terminal ends with the signed file
or as it was.
Usage: kit_swap_e2e.py PROGRAM SIGN_TOOL KEY_DIR   (exit status 77: no strace)
"""
import base64
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from program_fixture import program_folder, run_program, tree

KIT = {"Core.ex5": "experts", "Chart.tpl": "templates"}
CORE_BYTES = 3 * 1024 * 1024 + 17  # several chunks: the copy is held inside the file
SWAPPED = b"S" * CORE_BYTES
DELAY_MICROSECONDS = 1500000


def fail(text):
    print(f"kit swap e2e: FAILED: {text}", file=sys.stderr)
    sys.exit(1)


class Fixture:
    """A program folder with a kit signed by the build's test key and two terminals."""

    def __init__(self, program, tool, keys, work):
        self.exe = program_folder(work, program, KIT)
        self.kit = os.path.dirname(self.exe)
        self.core = os.path.join(self.kit, "Core.ex5")
        with open(self.core, "wb") as f:
            f.write(bytes(range(256)) * (CORE_BYTES // 256) + b"x" * (CORE_BYTES % 256))
        with open(self.core, "rb") as f:
            self.signed = f.read()
        environment = dict(os.environ, VORMALIN_KIT_KEY=os.path.join(keys, "kit-key.secret"),
                           VORMALIN_KIT_KEY_PASSWORD_FILE=os.path.join(keys, "passphrase"))
        done = subprocess.run([tool, "sign", self.kit, "--version", "2.3"], env=environment, capture_output=True)
        if done.returncode != 0:
            fail(f"signing the kit: {done.stderr.decode()}")
        self.appdata = os.path.join(work, "appdata")
        self.terminals = [os.path.join(self.appdata, "MetaQuotes", "Terminal", name) for name in ("T1", "T2")]
        for terminal in self.terminals:
            os.makedirs(os.path.join(terminal, "MQL5"))
        self.home = os.path.join(work, "home")
        os.makedirs(self.home)

    def install(self, prefix=()):
        code, out, err = run_program(self.exe, self.home, self.appdata, ["--install", "--all", "--json"], prefix)
        try:
            return code, json.loads(out)
        except ValueError:
            fail(f"no JSON (exit {code}): {out} {err}")

    def copy_in(self, terminal):
        path = os.path.join(terminal, "MQL5", "Experts", "Core.ex5")
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()


def swap_by_rename(path):
    with open(path + ".new", "wb") as f:
        f.write(SWAPPED)
    os.rename(path + ".new", path)


def rewrite_in_place(path):
    with open(path, "r+b") as f:
        f.write(SWAPPED)


def main():
    program, tool, keys = sys.argv[1:4]
    if not shutil.which("strace"):
        print("kit swap e2e: needs strace; skipped")
        sys.exit(77)
    with tempfile.TemporaryDirectory(prefix="kit-swap-e2e.") as work:
        fx = Fixture(program, tool, keys, os.path.join(work, "signed"))
        with open(os.path.join(keys, "kit-key.pub")) as f:
            key_id = hashlib.sha256(base64.b64decode(f.read().strip())).hexdigest()[:16]
        code, out, err = run_program(fx.exe, fx.home, fx.appdata, ["--version"])
        if code != 0 or f"\nKit keys: {key_id}\n" not in out:
            fail(f"--version does not name the key {key_id}: {code} {out} {err}")
        code, document = fx.install()
        if code != 0 or document["kit"]["signature"]["state"] != "signed":
            fail(f"the signed kit did not install: {code} {document}")
        if any(fx.copy_in(t) != fx.signed for t in fx.terminals):
            fail("a terminal does not hold the signed file")

    with tempfile.TemporaryDirectory(prefix="kit-swap-e2e.") as work:
        fx = Fixture(program, tool, keys, os.path.join(work, "tampered"))
        with open(fx.core, "r+b") as f:
            f.seek(CORE_BYTES // 2)
            f.write(b"\xff" if fx.signed[CORE_BYTES // 2] != 0xff else b"\x00")
        before = [tree(t) for t in fx.terminals]
        code, document = fx.install()
        if code != 2 or document.get("error", {}).get("code") != "kit_files_changed":
            fail(f"a changed byte was not refused: {code} {document}")
        if "Core.ex5" not in document["error"]["text"]:
            fail(f"the refusal does not name the file: {document}")
        if [tree(t) for t in fx.terminals] != before:
            fail("a refused kit touched a terminal")

    for change in (swap_by_rename, rewrite_in_place):
        with tempfile.TemporaryDirectory(prefix="kit-swap-e2e.") as work:
            fx = Fixture(program, tool, keys, os.path.join(work, change.__name__))
            # The first copy into a terminal held; the kit file changed meanwhile.
            marker = os.path.join(work, "held")
            prefix = ["strace", "-f", "-o", marker, "-e", "trace=copy_file_range,sendfile,pread64,read",
                      "-e", f"inject=copy_file_range,sendfile:delay_enter={DELAY_MICROSECONDS}:when=1"]
            changer = threading.Thread(target=lambda: (wait_for_copy(marker), change(fx.core)))
            changer.start()
            code, document = fx.install(prefix)
            changer.join()
            with open(fx.core, "rb") as f:
                if f.read() != SWAPPED:
                    fail(f"{change.__name__}: the kit file was not changed")
            for terminal in fx.terminals:
                held = fx.copy_in(terminal)
                if held not in (None, fx.signed):
                    fail(f"{change.__name__}: {terminal} holds a file Vormalin did not sign (exit {code})")
            results = [t["result"] for t in document.get("terminals", [])]
            if code == 0 and any(fx.copy_in(t) != fx.signed for t in fx.terminals):
                fail(f"{change.__name__}: a success without the signed file: {document}")
            if code not in (0, 1):
                fail(f"{change.__name__}: exit {code}, not a success or a failure: {document}")
            if code != 0 and not any("not the file Vormalin signed" in ((t.get("reason") or {}).get("text") or "")
                                     for t in document.get("terminals", [])):
                fail(f"{change.__name__}: the failure does not name the file: {document}")
            print(f"kit swap e2e: {change.__name__}: exit {code}, {results}")
    print("kit swap e2e: ok")


def wait_for_copy(marker):
    """Until strace logged the held copy (its call entered), then a moment more."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        try:
            with open(marker) as f:
                if any(call in line for line in f for call in ("copy_file_range(", "sendfile(")):
                    time.sleep(0.2)
                    return
        except FileNotFoundError:
            pass
        time.sleep(0.02)
    fail("the copy never started")


if __name__ == "__main__":
    main()
