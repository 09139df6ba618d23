#!/usr/bin/env python3
"""Benchmarks of the host, each printed beside its floor or peer.

Runs under a private Xvfb with Mesa's software OpenGL, presentation unpaced.
The programs come from the build folder in CORVANE_BUILD (default
build/release, relative to the repository).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BUILD = os.environ.get("CORVANE_BUILD", os.path.join("build", "release"))
BIN = os.path.join(ROOT, BUILD, "bin")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
from harness import start_xvfb  # noqa: E402
import assets  # noqa: E402

FRAMES = 300
CALLS = 1000000


# Images the bench games load, written into their data/ folder.
def tile(data):
    def pixel(x, y):
        return (x * 8, y * 8, 128, 255) if (x // 8 + y // 8) % 2 else (255, 255, 255, 128)
    assets.png(os.path.join(data, "tile.png"), 32, 32, pixel)


PREPARE = {"quads": tile}


def game_dir(name):
    work = tempfile.mkdtemp(prefix="corvane-bench-")
    shutil.copytree(os.path.join(HERE, "games", name, "data"), os.path.join(work, "data"))
    if name in PREPARE:
        PREPARE[name](os.path.join(work, "data"))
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


def game_frames(name, env):
    """Runs a bench game; returns ms from start to its first frame and ms per later frame."""
    found, code = host_game(name, env, ["bench first frame", "bench done"], str(FRAMES))
    assert code == 0 and len(found) == 2, (name, code, found)
    return (found["bench first frame"] * 1000,
            (found["bench done"] - found["bench first frame"]) * 1000 / (FRAMES - 1))


def figures(program, env, *args):
    """Runs a bench program that prints "name value" lines; returns them as a dict."""
    out = subprocess.run([os.path.join(BIN, program)] + [str(a) for a in args], env=env,
                         capture_output=True, text=True, check=True).stdout.split()
    return dict(zip(out[0::2], map(float, out[1::2])))


def frames_bench(env):
    host_first, host_ms = game_frames("empty", env)
    host_fps = 1000 / host_ms
    bare = figures("bench_bare_frames", env, FRAMES)
    print("%-34s %12s %12s %8s" % ("empty game", "corvane", "bare SDL+GL", "ratio"))
    print("%-34s %12.1f %12.1f %8.2f" % ("ms from start to first frame", host_first,
                                         bare["first_frame_ms"], host_first / bare["first_frame_ms"]))
    print("%-34s %12.1f %12.1f %8.2f" % ("frames per second (unpaced)", host_fps, bare["fps"],
                                         host_fps / bare["fps"]))


def media_bench(env):
    empty = game_frames("empty", env)[1]
    print("%-34s %12s %12s %8s" % ("media per frame", "ms/frame", "empty game", "ratio"))
    for name, label in (("texts", "200 Text_Make texts (library)"),
                        ("quads", "1000 textured quads (script)")):
        ms = game_frames(name, env)[1]
        print("%-34s %12.2f %12.2f %8.2f" % (label, ms, empty, ms / empty))


def registry_bench(env):
    f = figures("bench_registry_calls", env, CALLS)
    print("%-34s %12s %12s %8s" % ("script API call", "ns/call", "bare C fn", "ratio"))
    print("%-34s %12.1f %12.1f %8.2f" % ("IsKeyDownFrame('a') via luabind", f["registry_ns"],
                                         f["bare_ns"], f["registry_ns"] / f["bare_ns"]))


def gl_bench(env):
    f = figures("bench_gl_calls", env, CALLS)
    print("%-34s %12s %12s %8s" % ("gl call", "ns/call", "floor", "ratio"))
    for label, key in (("gl.Vertex(x, y) in Begin/End", "vertex"),
                       ("gl.Enable('BLEND')", "enable")):
        ns, floor = f[key + "_ns"], f["floor_" + key + "_ns"]
        print("%-34s %12.1f %12.1f %8.2f" % (label, ns, floor, ns / floor))


def main():
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy",
               VORL_UNPACED="1")
    try:
        for bench in (frames_bench, media_bench, registry_bench, gl_bench):
            bench(env)
            print()
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
