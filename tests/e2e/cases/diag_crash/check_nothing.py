import glob
import os


def check(run):
    assert glob.glob(run.path("tmp", "dnd*")) == [], "a dump was written"
    assert not os.path.exists(run.path("reporter_args.txt")), "the reporter was started"
