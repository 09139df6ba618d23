#!/usr/bin/env python3
"""Benchmarks of the host, each printed beside its floor or peer.

Runs under a private Xvfb with Mesa's software OpenGL, presentation unpaced.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BIN = os.path.join(ROOT, "build", "release", "bin")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import start_xvfb  # noqa: E402

FRAMES = 300


def game_dir(name):
    work = tempfile.mkdtemp(prefix="corvane-bench-")
    shutil.copytree(os.path.join(HERE, "games", name, "data"), os.path.join(work, "data"))
    shutil.copytree(os.path.join(ROOT, "corvane"), os.path.join(work, "corvane"))
    os.symlink(os.path.realpath(os.path.join(ROOT, "CURLMUDG.ttf")),
               os.path.join(work, "CURLMUDG.ttf"))
    return work


def timed_lines(args, cwd, env, marks):
    """Starts a program and returns the seconds from its start to each mark."""
    start = time.monotonic()
    proc = subprocess.Popen(args, cwd=cwd, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    found = {}
    for line in proc.stdout:
        for mark in marks:
            if mark not in found and mark in line:
                found[mark] = time.monotonic() - start
    proc.wait()
    return found, proc.returncode


def host_game(name, env, marks, *args):
    work = game_dir(name)
    try:
        return timed_lines([os.path.join(BIN, "corvane"), "--noreport", "x"] + list(args), work,
                           env, marks)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def frames_bench(env):
    found, code = host_game("empty", env, ["bench first frame", "bench done"], str(FRAMES))
    assert code == 0 and len(found) == 2, (code, found)
    host_first = found["bench first frame"] * 1000
    host_fps = (FRAMES - 1) / (found["bench done"] - found["bench first frame"])
    out = subprocess.run([os.path.join(BIN, "bench_bare_frames"), str(FRAMES)], env=env,
                         capture_output=True, text=True, check=True).stdout.split()
    bare = dict(zip(out[0::2], map(float, out[1::2])))
    print("%-34s %12s %12s %8s" % ("empty game", "corvane", "bare SDL+GL", "ratio"))
    print("%-34s %12.1f %12.1f %8.2f" % ("ms from start to first frame", host_first,
                                         bare["first_frame_ms"], host_first / bare["first_frame_ms"]))
    print("%-34s %12.1f %12.1f %8.2f" % ("frames per second (unpaced)", host_fps, bare["fps"],
                                         host_fps / bare["fps"]))


def main():
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy",
               VORL_UNPACED="1")
    try:
        frames_bench(env)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
