import glob
import os


def check(run):
    dumps = glob.glob(run.path("tmp", "dnd*"))
    assert len(dumps) == 1, dumps
    with open(dumps[0]) as f:
        lines = f.read().split("\n")
    assert lines[-1] == "", "the dump ends with a line break"
    lines = lines[:-1]
    assert any("frame 1" in line for line in lines), "history missing"
    tail = "\n".join(lines[-40:])
    assert "Error at core:" in tail and "End of stack" in tail, tail
    assert "Wrote debug dump" not in tail
    stack_at = max(i for i, line in enumerate(lines) if "Stacktracing" in line)
    assert all("Error at" not in line for line in lines[stack_at:]), "crash lines out of order"

    with open(run.path("reporter_args.txt")) as f:
        args = f.read().split("\n")[:-1]
    assert len(args) == 6, args
    assert args[0] == "tinkerwhorl" and args[2] == "tinkerwhorl-1.0", args
    assert os.path.realpath(args[1]) == os.path.realpath(dumps[0]), args
    assert args[3] == "core" and args[4].isdigit(), args
    assert int(args[5]) == os.path.getsize(run.path("bin", "corvane")), args
