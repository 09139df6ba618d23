#!/usr/bin/env python3
"""Runs one end-to-end case: a small game folder played by the real host.

A case is a folder under tests/e2e/cases/ with data/ (or a prepare step that
fills an empty data/), optionally its own corvane/, and a case.json:

  args      extra command-line arguments (default: none; "--noreport" is added
            unless "report" is true, so a crash starts no reporter)
  exit      expected exit code (default 0)
  log       regular expressions that must match log lines, in this order
  anywhere  regular expressions that must match some log line, in any order
  absent    regular expressions that must match no log line
  keys      [{"after": regex, "xdotool": ["key F12", "click 1", ...]}]: once a
            log line matches, the game's window is focused and each entry is run
            as xdotool's arguments (WIN stands for the window id);
            {"after": regex, "signal": "TERM"} sends the host a signal instead
            (SDL turns SIGTERM into the window manager's close request)
  env       extra environment variables
  timeout   seconds (default 60)
  write     {path: text}: files to write into the working directory before the start
  prepare   a python file in the case folder defining prepare(workdir, assets),
            run before the start to make images and sounds (assets:
            scripts/assets.py)
  reporter  "record": run a copy of the host from <workdir>/bin beside a stand-in
            reporter that writes its arguments, one per line, to
            <workdir>/reporter_args.txt; "none": the copy has no reporter beside
            it and none on the search path
  remove    files to delete from the working directory before the start
  runs      a list of runs of the same folder, each a dict of the keys above
            that override the case's own (a table of cases)
  check     a python file in the case folder defining check(run); it raises
            AssertionError on failure (run: see Run below)

Each case gets a fresh working directory with data/, corvane/ (the case's or
the repository's reference framework) and the font, its own Xvfb display, and
HOME, XDG_* and TMPDIR inside the working directory.
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import assets  # noqa: E402
import pngread  # noqa: E402


class Run:
    """What a check sees of a finished case."""

    def __init__(self, workdir, log, exit_code):
        self.workdir = workdir
        self.log = log
        self.lines = log.splitlines()
        self.exit_code = exit_code

    def path(self, *parts):
        return os.path.join(self.workdir, *parts)

    def png(self, *parts):
        return pngread.read(self.path(*parts))


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "+extension", "GLX"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
    return xvfb, ":" + number.decode().strip()


def prepare(case_dir, workdir):
    own_data = os.path.join(case_dir, "data")
    if os.path.isdir(own_data):
        shutil.copytree(own_data, os.path.join(workdir, "data"))
    else:
        os.makedirs(os.path.join(workdir, "data"))
    own = os.path.join(case_dir, "corvane")
    shutil.copytree(own if os.path.isdir(own) else os.path.join(ROOT, "corvane"),
                    os.path.join(workdir, "corvane"))
    for extra in ("stage.lua",):
        if os.path.exists(os.path.join(case_dir, extra)):
            shutil.copy(os.path.join(case_dir, extra), workdir)
    font = os.path.join(ROOT, "CURLMUDG.ttf")
    os.symlink(os.path.realpath(font), os.path.join(workdir, "CURLMUDG.ttf"))
    for sub in ("home", "config", "desktop", "tmp"):
        os.makedirs(os.path.join(workdir, sub))


def window_of(pid, env):
    out = subprocess.run(["xdotool", "search", "--sync", "--pid", str(pid), "--onlyvisible",
                          "--name", "."], env=env, capture_output=True, text=True, timeout=20)
    return out.stdout.split()[0]


def main():
    case_dir, exe = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with open(os.path.join(case_dir, "case.json")) as f:
        case = json.load(f)
    runs = case.pop("runs", [{}])
    status = 0
    for number, run in enumerate(runs):
        merged = dict(case, **run)
        if len(runs) > 1:
            print("=== run %d: %s" % (number + 1, merged.get("name", merged.get("args"))))
        status |= run_case(case_dir, exe, merged)
    return status


def run_case(case_dir, exe, case):
    workdir = tempfile.mkdtemp(prefix="corvane-e2e-")
    prepare(case_dir, workdir)
    if "prepare" in case:
        scope = {}
        with open(os.path.join(case_dir, case["prepare"])) as f:
            exec(compile(f.read(), case["prepare"], "exec"), scope)
        scope["prepare"](workdir, assets)
    for name, text in case.get("write", {}).items():
        with open(os.path.join(workdir, name), "w") as f:
            f.write(text)
    for name in case.get("remove", []):
        os.remove(os.path.join(workdir, name))
    xvfb, display = start_xvfb()
    env = dict(os.environ)
    env.update({
        "DISPLAY": display, "LIBGL_ALWAYS_SOFTWARE": "1", "SDL_AUDIODRIVER": "dummy",
        "HOME": os.path.join(workdir, "home"), "XDG_CONFIG_HOME": os.path.join(workdir, "config"),
        "XDG_DESKTOP_DIR": os.path.join(workdir, "desktop"), "TMPDIR": os.path.join(workdir, "tmp"),
    })
    env.update({k: v.replace("$WORK", workdir) for k, v in case.get("env", {}).items()})
    if "reporter" in case:
        bindir = os.path.join(workdir, "bin")
        os.makedirs(bindir)
        shutil.copy(exe, bindir)
        exe = os.path.join(bindir, os.path.basename(exe))
        env["PATH"] = "/usr/bin:/bin"
        if case["reporter"] == "record":
            with open(os.path.join(bindir, "reporter"), "w") as f:
                f.write('#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/reporter_args.txt"\n' % workdir)
            os.chmod(os.path.join(bindir, "reporter"), 0o755)
    args = [exe] + ([] if case.get("report") else ["--noreport"]) + case.get("args", [])
    log_lines = []
    try:
        proc = subprocess.Popen(args, cwd=workdir, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, errors="replace")
        pending = list(case.get("keys", []))
        lock = threading.Condition()

        def reader():
            for line in proc.stdout:
                with lock:
                    log_lines.append(line.rstrip("\n"))
                    lock.notify_all()
        thread = threading.Thread(target=reader, daemon=True)
        thread.start()

        deadline = time.time() + case.get("timeout", 60)
        seen = 0
        while pending and proc.poll() is None and time.time() < deadline:
            with lock:
                lock.wait(0.2)
                lines = log_lines[seen:]
                seen = len(log_lines)
            for line in lines:
                if pending and re.search(pending[0]["after"], line):
                    step = pending.pop(0)
                    if "signal" in step:
                        proc.send_signal(getattr(signal, "SIG" + step["signal"]))
                        continue
                    win = window_of(proc.pid, env)
                    subprocess.run(["xdotool", "windowfocus", "--sync", win], env=env, check=True)
                    for command in step["xdotool"]:
                        words = [win if w == "WIN" else w for w in command.split()]
                        subprocess.run(["xdotool"] + words, env=env, check=True)
        try:
            exit_code = proc.wait(timeout=max(1, deadline - time.time()))
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            exit_code = "timeout"
        thread.join(5)
        log = "\n".join(log_lines)
        failures = []
        if exit_code != case.get("exit", 0):
            failures.append("exit code %r, expected %r" % (exit_code, case.get("exit", 0)))
        if pending:
            failures.append("never reached: %r" % pending[0]["after"])
        position = 0
        for pattern in case.get("log", []):
            for i in range(position, len(log_lines)):
                if re.search(pattern, log_lines[i]):
                    position = i + 1
                    break
            else:
                failures.append("log lacks (in order): %r" % pattern)
        for pattern in case.get("anywhere", []):
            if not any(re.search(pattern, line) for line in log_lines):
                failures.append("log lacks: %r" % pattern)
        for pattern in case.get("absent", []):
            if any(re.search(pattern, line) for line in log_lines):
                failures.append("log has: %r" % pattern)
        if not failures and "check" in case:
            scope = {}
            with open(os.path.join(case_dir, case["check"])) as f:
                exec(compile(f.read(), case["check"], "exec"), scope)
            try:
                scope["check"](Run(workdir, log, exit_code))
            except AssertionError as e:
                failures.append("check failed: %s" % e)
        if failures:
            print(log)
            print("---")
            print("\n".join(failures))
            print("(working directory kept: %s)" % workdir)
            return 1
        shutil.rmtree(workdir, ignore_errors=True)
        return 0
    finally:
        xvfb.send_signal(signal.SIGTERM)
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
