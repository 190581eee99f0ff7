"""What the Python tests of the real program share: a tree of a folder to compare before
and after, and a run of the program with a home and APPDATA of the test's own."""

import hashlib
import json
import os
import shutil
import subprocess


def tree(root):
    """Every entry below `root` (links as links) with a hash of each file's bytes."""
    entries = []
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            if os.path.islink(path):
                entries.append(f"{relative} -> {os.readlink(path)}")
            elif os.path.isdir(path):
                entries.append(relative + "/")
            elif not os.path.isfile(path):  # a FIFO or device: never opened (it would block)
                entries.append(f"{relative} {os.stat(path).st_mode:o}")
            else:
                with open(path, "rb") as f:
                    entries.append(f"{relative} {hashlib.sha256(f.read()).hexdigest()[:16]}")
    return sorted(entries)


def run_program(exe, home, appdata, args, prefix=(), timeout=60):
    """Runs the program (behind `prefix`, e.g. strace) from the root folder; gives its exit
    status, standard output and standard error."""
    environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
                   "XDG_DATA_HOME": os.path.join(home, "data"), "APPDATA": appdata, "LANG": "C.UTF-8"}
    done = subprocess.run([*prefix, exe, *args], env=environment, cwd="/", capture_output=True, timeout=timeout)
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def program_folder(work, program, kit):
    """A copy of the program in `work`/program with the kit beside it: each file of `kit`
    (name: category) holding "kit <name>", and the lists naming them. Gives the copy's path."""
    folder = os.path.join(work, "program")
    os.makedirs(folder)
    exe = os.path.join(folder, os.path.basename(program))
    shutil.copy2(program, exe)
    lists = {"experts": [], "indicators": [], "scripts": [], "templates": []}
    for name, category in kit.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(f"kit {name}")
        lists[category].append(name)
    with open(os.path.join(folder, "installer_config.json"), "w") as f:
        json.dump(lists, f)
    return exe
