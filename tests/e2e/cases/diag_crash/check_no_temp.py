import os


def check(run):
    for name in ("addr2linetmp.txt", "cppfilttmp.txt"):
        assert not os.path.exists(run.path(name)), name + " left behind"
