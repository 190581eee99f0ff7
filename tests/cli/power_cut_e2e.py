#!/usr/bin/env python3
"""The real program's install and uninstall survive a power cut at any system call.

The terminals live on a loop-mounted ext4 image that writes nothing on its own: the journal
commits once an hour (`commit=3600`) and the kernel's periodic writeback is held off
(`vm.dirty_expire_centisecs`, `vm.dirty_writeback_centisecs` raised for the run and put back
after). So only what the program itself forces out (fsync, syncfs) and what its file system
orders before that reaches the image. For each cut:

1. a fresh copy of the prepared image is mounted (ext4 as is, `noauto_da_alloc`, or
   `data=writeback`, in turn) and the program's `--install --all` (or `--uninstall --all`)
   runs under strace, which freezes it just before its n-th call of one system call
   (`-e inject=NAME:delay_enter=...:when=N`);
2. once it is frozen and the loop device has no request in flight, the image FILE is copied:
   that is the power cut (see `cut_image` for why the file holds exactly the disk);
3. the frozen program is killed and the image unmounted; the copy is attached (in turn on
   the same loop device number and on another one, as disks come back after a reboot) and
   mounted, which replays its ext4 journal;
4. `--list` must change nothing; `--recover --all` must end with status 0 and leave every
   terminal whole (every kit file the whole earlier or the whole new file, all of one kind
   for an install; each kit file whole or gone for an uninstall), the user's files as they
   were, and nothing of the program's (temporary names, journal, lock file); a terminal the
   program had already reported done ("ok" line, the summary) must hold that result; then
   `--install --all` must leave every terminal exactly as a clean install does.

The cut points are the calls of a reference run that can change the disk (made, written,
synced, renamed, removed in the terminals), the program's report lines and its exit. By
default a bounded choice spread over every phase (the first and last call of each phase plus
evenly spaced ones); POWER_CUT_ALL=1 cuts at every point under every mount variant.
POWER_CUT_SPREAD=N sets the number of evenly spaced points per command (default 6).

Usage: power_cut_e2e.py PROGRAM   (exit status 77: not root, no loop device or sysctl; skipped)
"""

import fcntl
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
NAME = "power cut e2e"
SYSCTLS = ["vm.dirty_expire_centisecs", "vm.dirty_writeback_centisecs"]
HELD_OFF = "360000"  # one hour, like the journal's commit interval
SYSCTL_RECORD = "/run/vormalin-power-cut-sysctl"  # what to put back if a run died midway
RUN_LOCK = "/run/lock/vormalin-power-cut.lock"  # one run at a time: the sysctls are global
VARIANTS = ["commit=3600", "commit=3600,noauto_da_alloc", "commit=3600,data=writeback"]
FREEZE = "3600s"
BUDGET_SECONDS = float(os.environ.get("POWER_CUT_BUDGET", "720"))  # the CTest timeout is 900

TERMINALS = ["T1", "T2", "T3"]
CATEGORY = {"experts": "MQL5/Experts", "indicators": "MQL5/Indicators", "scripts": "MQL5/Scripts",
            "templates": "MQL5/Profiles/Templates"}
KIT = [("Alpha.ex5", "experts"), ("Beta.ex5", "experts"), ("Gamma.ex5", "experts"),
       ("Meter.ex5", "indicators"), ("Tool.ex5", "scripts"), ("Chart.tpl", "templates")]
TARGETS = {f"{CATEGORY[category]}/{name}" for name, category in KIT}
# Folders the install makes where they are missing; they may stay behind, empty, after an
# install that was put back.
MADE_FOLDERS = set(CATEGORY.values()) | {"MQL5/Profiles"}
# Files of the user's own, some named like the program's temporary files: never touched.
USER_FILES = {"T1": {"MQL5/Experts/.Own.ex5.1.2.part": b"mine", "MQL5/Experts/my_notes.ex5": b"notes"},
              "T2": {"MQL5/Experts/.notes.txt.99999.1.part": b"mine",
                     "MQL5/Profiles/Templates/.Chart.tpl.0123456789abcdef0123456789abcdef.1.part": b"mine"}}
# The system calls that can change what is on disk, the program's report and its end.
CHANGING = {"mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink", "unlinkat", "rmdir", "link", "linkat",
            "symlinkat", "fsync", "fdatasync", "syncfs", "sync", "sync_file_range", "ftruncate", "truncate",
            "fallocate", "copy_file_range", "sendfile", "splice", "write", "pwrite64", "writev", "pwritev",
            "pwritev2", "fchmod", "fchmodat", "utimensat", "futimesat", "fchown", "fchownat", "fsetxattr",
            "setxattr", "ioctl", "close", "openat", "openat2", "open", "creat"}


def say(text):
    print(f"{NAME}: {text}", flush=True)


def skip(text):
    say(f"SKIPPED: {text}")
    sys.exit(SKIPPED)


def fail(text):
    print(f"{NAME}: FAILED: {text}", file=sys.stderr, flush=True)
    sys.exit(1)


def run(*command, check=True, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if check and result.returncode != 0:
        fail(f"{' '.join(command)} ended with {result.returncode}: {result.stderr.strip()}")
    return result


# --- The machine: root, loop devices, the writeback sysctls --------------------------------

def check_machine():
    """Skips where the test cannot run: not root, no loop device, no ext4 mount, no sysctl."""
    if os.geteuid() != 0:
        skip("needs root (loop devices, mount, sysctl)")
    for tool in ["strace", "mkfs.ext4", "losetup", "mount", "umount"]:
        if shutil.which(tool) is None:
            fail(f"{tool} is needed (scripts/install-deps.sh test installs it)")
    for key in SYSCTLS:
        if not os.access(sysctl_path(key), os.W_OK):
            skip(f"{key} cannot be set here")
    with tempfile.TemporaryDirectory(prefix="installer-power-cut-check.") as folder:
        image, mounts = f"{folder}/image", Mounts(f"{folder}/mount")
        os.makedirs(mounts.mount_point)
        with open(image, "wb") as file:
            file.truncate(16 << 20)
        run("mkfs.ext4", "-q", "-F", image)
        try:
            device = run("losetup", "--find", "--show", image, check=False)
            if device.returncode != 0:
                skip(f"no loop device here: {device.stderr.strip()}")
            mounts.devices.append(device.stdout.strip())
            mounted = run("mount", "-t", "ext4", device.stdout.strip(), mounts.mount_point, check=False)
            if mounted.returncode != 0:
                skip(f"an ext4 image on a loop device cannot be mounted here: {mounted.stderr.strip()}")
            mounts.mounted = True
        finally:
            mounts.release()


def sysctl_path(key):
    return "/proc/sys/" + key.replace(".", "/")


def read_sysctl(key):
    with open(sysctl_path(key)) as file:
        return file.read().strip()


def write_sysctl(key, value):
    with open(sysctl_path(key), "w") as file:
        file.write(value)


class HeldWriteback:
    """Raises the writeback sysctls for the run and puts them back after, also after a run
    that was killed before it could (its values are kept in SYSCTL_RECORD)."""

    def __enter__(self):
        if os.path.exists(SYSCTL_RECORD):
            with open(SYSCTL_RECORD) as file:
                for line in file.read().split("\n"):
                    if "=" in line:
                        key, value = line.split("=", 1)
                        write_sysctl(key, value)
            os.remove(SYSCTL_RECORD)
        self.saved = {key: read_sysctl(key) for key in SYSCTLS}
        with open(SYSCTL_RECORD, "w") as file:
            file.write("".join(f"{key}={value}\n" for key, value in self.saved.items()))
        for key in SYSCTLS:
            write_sysctl(key, HELD_OFF)
        return self

    def __exit__(self, *_):
        for key, value in self.saved.items():
            write_sysctl(key, value)
        os.remove(SYSCTL_RECORD)


# --- Images and loop devices ----------------------------------------------------------------

class Mounts:
    """The loop devices attached and the one mount point, all released at the end."""

    def __init__(self, mount_point):
        self.mount_point = mount_point
        self.devices = []
        self.mounted = False

    def attach(self, image, device=None):
        if device is None:
            device = run("losetup", "--find", "--show", image).stdout.strip()
        else:  # the same number again: its detach may take a moment to finish
            for _ in range(100):
                if run("losetup", device, image, check=False).returncode == 0:
                    break
                time.sleep(0.05)
            else:
                fail(f"{device} could not be attached again")
        self.devices.append(device)
        return device

    def detach(self, device):
        run("losetup", "--detach", device)
        self.devices.remove(device)

    def mount(self, device, options):
        run("mount", "-t", "ext4", "-o", options, device, self.mount_point)
        self.mounted = True

    def unmount(self):
        if self.mounted:
            run("umount", self.mount_point)
            self.mounted = False

    def release(self):
        if self.mounted:
            run("umount", "--lazy", self.mount_point, check=False)
            self.mounted = False
        for device in list(self.devices):
            run("losetup", "--detach", device, check=False)
        self.devices.clear()


def block_stat(device):
    name = os.path.basename(device)
    with open(f"/sys/block/{name}/inflight") as file:
        inflight = file.read().split()
    with open(f"/sys/block/{name}/stat") as file:
        stat = file.read().split()
    return inflight, stat


def cut_image(device, image, copy):
    """The power cut: copies `image` as the disk holds it at this moment.

    The loop driver turns each request ext4 submits into a write to the image file, and the
    request completes once that write is done. So the image file (read through the host's
    page cache, which is where those writes went) holds exactly what ext4 has sent to its
    disk; what ext4 still holds in its own page cache (dirty pages, journal transactions not
    yet committed) is not in it, and is what a power cut loses. Reading the image file, not
    the loop device, matters: the device's own cache holds ext4's metadata buffers, dirty
    ones too. The copy is taken when no request is in flight, and taken again when the
    device's counters moved during it, so that no half-written request lands in it."""
    for _ in range(20):
        before = block_stat(device)
        if before[0] != ["0", "0"]:
            time.sleep(0.05)
            continue
        shutil.copyfile(image, copy)
        if block_stat(device) == before:
            return
    fail(f"the disk {device} did not come to rest")


def make_image(path, mounts, build):
    """A fresh 64 MiB ext4 image with `build(mount_point)` run on it, cleanly unmounted."""
    with open(path, "wb") as file:
        file.truncate(64 << 20)
    # Inode tables and journal zeroed now, so that no background thread writes later.
    run("mkfs.ext4", "-q", "-F", "-b", "4096", "-E", "lazy_itable_init=0,lazy_journal_init=0", path)
    device = mounts.attach(path)
    mounts.mount(device, VARIANTS[0])
    build(mounts.mount_point)
    mounts.unmount()
    mounts.detach(device)


# --- Trees ------------------------------------------------------------------------------------

def tree(root):
    """Every entry below `root`: folders, links, and files with mode, size, time and hash."""
    entries = {}
    for folder, names, files in os.walk(root):
        for name in names + files:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            status = os.lstat(path)
            if os.path.islink(path):
                entries[relative] = ("link", os.readlink(path))
            elif os.path.isdir(path):
                entries[relative] = ("folder",)
            else:
                with open(path, "rb") as file:
                    digest = hashlib.md5(file.read()).hexdigest()
                entries[relative] = ("file", oct(status.st_mode), status.st_size, status.st_mtime_ns, digest)
    return entries


def terminal_dir(mount_point, terminal):
    return os.path.join(mount_point, "MetaQuotes", "Terminal", terminal)


def trees(mount_point):
    return {terminal: tree(terminal_dir(mount_point, terminal)) for terminal in TERMINALS}


def without_made_folders(entries):
    return {path: entry for path, entry in entries.items() if path not in MADE_FOLDERS}


# --- The program ------------------------------------------------------------------------------

class Program:
    """The program run with a home, data folder and APPDATA (the loop mount) of the test's."""

    def __init__(self, work, mount_point):
        self.work = work
        self.environment = {key: value for key, value in os.environ.items()
                            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        self.environment.update(HOME=f"{work}/home", XDG_DATA_HOME=f"{work}/home/data", APPDATA=mount_point)

    def command(self, exe, *arguments, timeout=60):
        """Runs it to its end: its exit status and what it printed."""
        result = subprocess.run([exe, *arguments], cwd="/", env=self.environment, capture_output=True, text=True,
                                timeout=timeout)
        return result.returncode, result.stdout + result.stderr

    def start(self, exe, arguments, strace_options, log):
        """Starts it under strace (its calls in `log`, its output in program.out): the strace."""
        out = open(f"{self.work}/program.out", "w")
        process = subprocess.Popen(["strace", "-f", "-y", "-s", "300", "-o", log, *strace_options, exe, *arguments],
                                   cwd="/", env=self.environment, stdout=out, stderr=subprocess.STDOUT)
        out.close()
        return process


def make_kit(folder, seed, program):
    os.makedirs(folder)
    lists = {category: [] for category in CATEGORY}
    for i, (name, category) in enumerate(KIT, 1):
        size = (i * 173 + seed * 97) % 384 * 1024 + 16384
        with open(f"{folder}/{name}", "wb") as file:
            file.write(os.urandom(size))
        os.utime(f"{folder}/{name}", (1700000000 + seed * 1000 + i,) * 2)
        lists[category].append(name)
    with open(f"{folder}/installer_config.json", "w") as file:
        file.write("{" + ", ".join(f'"{c}": [{", ".join(chr(34) + n + chr(34) for n in lists[c])}]'
                                   for c in CATEGORY) + "}")
    shutil.copy2(program, folder)
    return f"{folder}/{os.path.basename(program)}"


# --- The reference run and its cut points ---------------------------------------------------

CALL = re.compile(r"^(\d+)\s+(\w+)\((.*)$")


def phase_of(name, text):
    """A rough name for the step a call belongs to, to spread the cuts over every step."""
    if name == "exit_group":
        return "exit"
    if name in ("write", "writev") and re.match(r"[12]<", text) and ".vormalin" not in text:
        return "report"
    if ".vormalin-install.lock" in text:
        return "lock"
    if ".vormalin-install.journal" in text:
        return "commit" if name.startswith("unlink") else "journal"
    if name.startswith("mkdir"):
        return "folders"
    if name.startswith("rename"):
        return "placing"
    if name.startswith("unlink"):
        return "sweep" if ".part" in text else "removal"
    if name in ("fsync", "fdatasync", "syncfs", "sync") and ".part" not in text:
        return "sync"
    if ".part" in text:
        return "staging"
    return "other"


def cut_points(log, mount_point):
    """Each call of the reference run that can change the disk, or reports, or ends the run:
    (name, its number among the calls of that name, phase, normalized text)."""
    counts, points, written = {}, [], set()
    with open(log) as file:
        for line in file:
            match = CALL.match(line)
            if not match:
                continue  # "<... resumed>", signals, the exit line
            name, text = match.group(2), match.group(3)
            counts[name] = counts.get(name, 0) + 1
            in_terminals = mount_point + "/" in text
            if name in ("openat", "openat2", "open"):
                if not re.search(r"O_(CREAT|WRONLY|RDWR|TRUNC)", text):
                    continue
                written.update(re.findall(r"\) = \d+<([^>]*)>$", text.rstrip()))
            closed = re.match(r"\d+<([^>]*)>", text) if name == "close" else None
            if name == "close" and not (closed and closed.group(1) in written):
                continue  # a close can start a write-out only of a file opened for writing
            if name == "exit_group" or (name in ("write", "writev") and re.match(r"[12]<", text)) or \
                    (name in CHANGING and (in_terminals or name in ("sync", "syncfs"))):
                points.append((name, counts[name], phase_of(name, text), normalized(entry_of(text), match.group(1))))
    return points


def entry_of(text):
    """A call's arguments, without its result (what strace has printed of a frozen call)."""
    return text.rsplit(") = ", 1)[0] if re.search(r"\) += ", text) else text


def normalized(text, pid):
    """The paths and strings of a call, without the run's token and process id."""
    strings = " ".join(re.findall(r'"[^"]*"|<[^>]*>', text))
    return re.sub(rf"\b{pid}\b", "PID", re.sub(r"[0-9a-f]{32}", "TOKEN", strings))


def choose(points, spread):
    """The first and last call of each phase, and `spread` evenly spaced ones."""
    chosen = set()
    for phase in {p[2] for p in points}:
        where = [i for i, p in enumerate(points) if p[2] == phase]
        chosen.update((where[0], where[-1]))
    if spread and points:
        chosen.update(round(k * (len(points) - 1) / max(spread - 1, 1)) for k in range(spread))
    return sorted(chosen)


# --- One cut -----------------------------------------------------------------------------------

def tracee_of(strace):
    try:
        with open(f"/proc/{strace.pid}/task/{strace.pid}/children") as file:
            children = file.read().split()
    except FileNotFoundError:
        return None
    return int(children[0]) if children else None


def wait_frozen(strace, name, log):
    """The traced program's id once it stands still at the entry of `name`, or None when the
    run ended first."""
    last = None
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if strace.poll() is not None:
            return None
        pid = tracee_of(strace)
        if pid:
            try:
                with open(f"/proc/{pid}/stat") as file:
                    state = file.read().rsplit(")", 1)[1].split()[0]
                with open(f"/proc/{pid}/syscall") as file:
                    call = file.read()
                with open(log) as file:
                    tail = file.read().rstrip("\n").rsplit("\n", 1)[-1]
            except (FileNotFoundError, ProcessLookupError):
                state = call = tail = None
            # In a tracing stop at the entry of the call, and the log's last line that call,
            # still unfinished: the same over two looks.
            now = (state, call, tail)
            if state == "t" and tail and CALL.match(tail) and CALL.match(tail).group(2) == name \
                    and not re.search(r"\) += ", tail):
                if now == last:
                    return pid
                last = now
            else:
                last = None
        time.sleep(0.05)
    pid = tracee_of(strace)
    if pid:
        end_frozen(strace, pid)
    strace.kill()
    fail(f"the program did not stop at {name}")


def end_frozen(strace, pid):
    """Kills the frozen program without letting its call go through. A traced process stopped
    at a call's entry does not wake for SIGKILL here; the signal stays pending, and when its
    tracer ends and lets it go, the kernel sees the pending kill and skips the call."""
    os.kill(pid, signal.SIGKILL)
    strace.kill()
    strace.wait(timeout=60)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        try:
            with open(f"/proc/{pid}/stat") as file:
                if file.read().rsplit(")", 1)[1].split()[0] in ("Z", "X"):
                    return
        except FileNotFoundError:
            return
        time.sleep(0.02)
    fail(f"the frozen program {pid} did not end")


class Tally:
    def __init__(self):
        self.cuts = self.whole = self.strays = 0
        self.reported = self.durable = 0  # cuts after the summary; those where all of it held
        self.claimed = self.held = 0  # terminals reported done before the cut; those that held
        self.shifted = self.missed = 0
        self.faults = []
        self.phases = {}

    def fault(self, label, text):
        self.faults.append(f"{label}: {text}")
        print(f"{NAME}: {label}: {text}", file=sys.stderr, flush=True)


def difference(actual, expected):
    """What `actual` holds beyond `expected` and what it lacks or holds otherwise, in short."""
    extra = sorted(path for path in actual if path not in expected)
    other = sorted(path for path in expected if actual.get(path) != expected[path])
    return f"left behind {extra or 'nothing'}, missing or other {other or 'nothing'}"


def judge_terminal(label, terminal, actual, before, after, command, claimed, tally):
    """One terminal after recovery: whole, the user's files as they were, nothing left over,
    and what was reported done holds."""
    actual, before, after = (without_made_folders(t) for t in (actual, before, after))
    good = True
    for path, entry in before.items():
        if path not in TARGETS and actual.get(path) != entry:
            tally.fault(label, f"{terminal}: the user's {path} was {'changed' if path in actual else 'lost'}")
            good = False
    left = sorted(path for path in actual if path not in TARGETS and path not in before)
    if left:
        tally.strays += len(left)
        tally.fault(label, f"{terminal}: left behind: {', '.join(left)}")
        good = False
    states = set()
    for path in sorted(TARGETS):
        if actual.get(path) == before.get(path):
            states.add("earlier")
        elif actual.get(path) == after.get(path):
            states.add("new")
        else:
            tally.fault(label, f"{terminal}: {path} is neither the earlier nor the new file: {actual.get(path)}")
            states.add("torn")
            good = False
    if command == "--install" and states == {"earlier", "new"}:
        tally.fault(label, f"{terminal}: part earlier kit, part new kit")
        good = False
    if claimed:
        tally.claimed += 1
        if states == {"new"}:
            tally.held += 1
        else:
            tally.fault(label, f"{terminal}: reported done, but after the power cut it holds the {sorted(states)} files")
            good = False
    if good:
        tally.whole += 1
    return good, states


def power_cut(ctx, point, variant, same_device, tally):
    command, name, number, phase, text = point
    label = f"{command} cut before {name} #{number} ({phase}, {variant}, {'same' if same_device else 'another'} device)"
    mounts, work = ctx["mounts"], ctx["work"]
    shutil.copyfile(ctx["image"][command], f"{work}/try.img")
    device = mounts.attach(f"{work}/try.img")
    mounts.mount(device, variant)
    strace = ctx["program"].start(ctx["exe"], [command, "--all"],
                                  ["-e", f"trace={name}", "-e", f"inject={name}:delay_enter={FREEZE}:when={number}"],
                                  f"{work}/frozen.log")
    pid = wait_frozen(strace, name, f"{work}/frozen.log")
    if pid is None:
        tally.missed += 1
        tally.fault(label, f"the run ended before that call ({strace.returncode}): the reference run made more")
        mounts.unmount()
        mounts.detach(device)
        return
    cut_image(device, f"{work}/try.img", f"{work}/cut.img")
    with open(f"{work}/frozen.log") as file:
        frozen_text = file.read().rstrip("\n").rsplit("\n", 1)[-1]
    frozen_call = CALL.match(frozen_text)
    if normalized(frozen_call.group(3), frozen_call.group(1)) != text:
        tally.shifted += 1
        print(f"{NAME}: {label}: stopped at another call than the reference run's: {frozen_text[:200]}",
              file=sys.stderr)
    with open(f"{work}/program.out") as file:
        reported = file.read()
    end_frozen(strace, pid)
    tally.cuts += 1
    tally.phases[phase] = tally.phases.get(phase, 0) + 1
    everything = re.search(r"^(Installed successfully|Deleted files from)", reported, re.M) is not None
    claimed = {t for t in TERMINALS if everything or re.search(rf"^ok\t{t}\t", reported, re.M)}

    # The disk comes back, on the same device number or another one, its journal replayed.
    if same_device:
        mounts.unmount()
        mounts.detach(device)
        cut_device = mounts.attach(f"{work}/cut.img", device)
    else:
        cut_device = mounts.attach(f"{work}/cut.img")
        mounts.unmount()
        mounts.detach(device)
    mounts.mount(cut_device, variant)
    mount_point, exe, program = mounts.mount_point, ctx["exe"], ctx["program"]
    before, after = ctx["before"][command], ctx["after"][command]
    try:
        found = trees(mount_point)
        status, output = program.command(exe, "--list")
        if status != 0 or trees(mount_point) != found:
            tally.fault(label, f"--list ended with {status} or changed files: {output.strip()}")
        status, output = program.command(exe, "--recover", "--all")
        if status != 0:
            tally.fault(label, f"--recover --all ended with {status}: {output.strip()}")
        recovered = trees(mount_point)
        verdicts = [judge_terminal(label, t, recovered[t], before[t], after[t], command, t in claimed, tally)
                    for t in TERMINALS]
        say(f"{label}: {sum(good for good, _ in verdicts)} of {len(TERMINALS)} terminals whole and clean after "
            f"--recover" + (f", reported done: {' '.join(sorted(claimed))}" if claimed else ""))
        if everything:
            tally.reported += 1
            tally.durable += all(states == {"new"} for _, states in verdicts)
        status, output = program.command(exe, "--install", "--all")
        installed = trees(mount_point)
        if status != 0:
            tally.fault(label, f"the install after the recovery ended with {status}: {output.strip()}")
        for t in TERMINALS:
            expected = without_made_folders(ctx["installed"][t])
            if without_made_folders(installed[t]) != expected:
                tally.fault(label, f"{t}: not as a clean install leaves it after the next install: "
                            f"{difference(without_made_folders(installed[t]), expected)}")
    finally:
        mounts.unmount()
        mounts.detach(cut_device)
        os.remove(f"{work}/cut.img")
        os.remove(f"{work}/try.img")


# --- The run -------------------------------------------------------------------------------------

def lay_out(mount_point, old_exe, program):
    for terminal in TERMINALS[:2]:
        os.makedirs(f"{terminal_dir(mount_point, terminal)}/MQL5/Experts")
        with open(f"{terminal_dir(mount_point, terminal)}/origin.txt", "w") as file:
            file.write(f"C:\\Program Files\\MT5 {terminal}")
    status, output = program.command(old_exe, "--install", "--all")
    if status != 0:
        fail(f"the earlier install failed: {output}")
    # A terminal the earlier kit never reached: the install makes its folders.
    os.makedirs(f"{terminal_dir(mount_point, 'T3')}/MQL5")
    with open(f"{terminal_dir(mount_point, 'T3')}/origin.txt", "w") as file:
        file.write("C:\\Program Files\\MT5 T3")
    for terminal, files in USER_FILES.items():
        for path, data in files.items():
            with open(f"{terminal_dir(mount_point, terminal)}/{path}", "wb") as file:
                file.write(data)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    check_machine()
    everything = os.environ.get("POWER_CUT_ALL") == "1"
    spread = int(os.environ.get("POWER_CUT_SPREAD", "6"))
    os.makedirs(os.path.dirname(RUN_LOCK), exist_ok=True)
    lock = open(RUN_LOCK, "w")
    for _ in range(600):
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            break
        except BlockingIOError:
            time.sleep(1)
    else:
        fail(f"another power-cut run has held {RUN_LOCK} for ten minutes")
    started = time.monotonic()
    # CTest's timeout and Ctrl+C end the run through the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    work = tempfile.mkdtemp(prefix="installer-power-cut.")
    mount_point = f"{work}/appdata"
    os.makedirs(mount_point)
    os.makedirs(f"{work}/home/data")
    mounts = Mounts(mount_point)
    try:
        with HeldWriteback():
            sweep(work, mounts, everything, spread, started)
    finally:
        mounts.release()
        shutil.rmtree(work, ignore_errors=True)


def sweep(work, mounts, everything, spread, started):
    program = Program(work, mounts.mount_point)
    old_exe = make_kit(f"{work}/old", 1, sys.argv[1])
    exe = make_kit(f"{work}/new", 2, sys.argv[1])
    ctx = {"work": work, "mounts": mounts, "program": program, "exe": exe, "image": {}, "before": {}, "after": {}}

    # Before the install: the earlier kit in T1 and T2, T3 bare. Before the uninstall: the
    # new kit everywhere. Each is also run once whole, traced, for its cut points.
    ctx["image"]["--install"] = f"{work}/install.img"
    make_image(ctx["image"]["--install"], mounts, lambda m: lay_out(m, old_exe, program))
    points = []
    for command in ["--install", "--uninstall"]:
        shutil.copyfile(ctx["image"][command], f"{work}/try.img")
        device = mounts.attach(f"{work}/try.img")
        mounts.mount(device, VARIANTS[0])
        ctx["before"][command] = trees(mounts.mount_point)
        strace = program.start(exe, [command, "--all"], [], f"{work}/reference.log")
        if strace.wait(timeout=120) != 0:
            fail(f"the whole {command} failed: {open(f'{work}/program.out').read()}")
        ctx["after"][command] = trees(mounts.mount_point)
        mounts.unmount()
        if command == "--install":
            ctx["installed"] = ctx["after"][command]
            ctx["image"]["--uninstall"] = f"{work}/uninstall.img"
            shutil.copyfile(f"{work}/try.img", ctx["image"]["--uninstall"])
        mounts.detach(device)
        os.remove(f"{work}/try.img")
        found = cut_points(f"{work}/reference.log", mounts.mount_point)
        picked = range(len(found)) if everything else choose(found, spread)
        say(f"{command}: {len(found)} cut points in the reference run, {len(picked)} tried")
        points += [(command, *found[i]) for i in picked]
    # The new kit as the clean install leaves it is the vendor's files byte for byte.
    for terminal in TERMINALS:
        for name, category in KIT:
            with open(f"{work}/new/{name}", "rb") as file:
                digest = hashlib.md5(file.read()).hexdigest()
            if ctx["installed"][terminal].get(f"{CATEGORY[category]}/{name}", ())[-1:] != (digest,):
                fail(f"the clean install did not copy {name} into {terminal} byte for byte")

    tally = Tally()
    runs = [(p, v) for p in points for v in VARIANTS] if everything else \
        [(p, VARIANTS[i % len(VARIANTS)]) for i, p in enumerate(points)]
    for i, (point, variant) in enumerate(runs):
        if time.monotonic() - started > BUDGET_SECONDS:
            tally.fault("time", f"stopped after {i} of {len(runs)} cuts ({BUDGET_SECONDS:.0f} s; POWER_CUT_BUDGET)")
            break
        power_cut(ctx, point, variant, (i // len(VARIANTS)) % 2 == 0, tally)

    terminals = tally.cuts * len(TERMINALS)
    say(f"cuts {tally.cuts} ({', '.join(f'{k} {v}' for k, v in sorted(tally.phases.items()))}), "
        f"terminals whole {tally.whole} of {terminals}, strays left {tally.strays}, "
        f"durable successes {tally.durable} of {tally.reported} cuts after the summary, "
        f"terminals reported done that held {tally.held} of {tally.claimed}, "
        f"stopped elsewhere than the reference run {tally.shifted}, ended before the cut {tally.missed}")
    if tally.faults:
        fail(f"{len(tally.faults)} faults, the first: {tally.faults[0]}")
    say("passed")


if __name__ == "__main__":
    main()
