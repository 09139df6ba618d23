import re


def check(run):
    loads = [int(m.group(1)) for m in map(re.compile(r"loaded (\d+)$").search, run.lines) if m]
    assert loads == list(range(1, len(loads) + 1)), loads
    closes = sum(1 for line in run.lines if line.endswith("lua closed"))
    # One close per reload, and the last at exit.
    assert closes == len(loads), (closes, len(loads))
