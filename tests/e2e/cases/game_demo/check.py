# The demo's three screenshots are whole frames that differ from each other,
# the flight went on after the reload, and the new best score was saved.
import os
import re

SHOTS = ("title.png", "play.png", "gameover.png")
CONFIG_NAME = "Captain Brindle's Wonderful Sideways Tinkerwhorl"


def samples(image):
    return [image.pixel(x, y)[:3] for y in range(4, image.height, 16) for x in range(4, image.width, 16)]


def check(run):
    shots = {}
    for name in SHOTS:
        image = run.png("shots", name)
        assert (image.width, image.height) == (1024, 768), "%s is %dx%d" % (name, image.width,
                                                                            image.height)
        shots[name] = samples(image)
        assert len(set(shots[name])) > 100, "%s is nearly empty" % name
    for i, a in enumerate(SHOTS):
        for b in SHOTS[i + 1:]:
            differ = sum(p != q for p, q in zip(shots[a], shots[b]))
            assert differ > len(shots[a]) // 10, "%s and %s are nearly alike" % (a, b)

    resumed = [int(m.group(1)) for m in re.finditer(r"demo: resumed at score (\d+)", run.log)]
    final = [int(m.group(1)) for m in re.finditer(r"grounded with (\d+) points", run.log)]
    assert len(resumed) == 1 and len(final) == 1, "one reload and one game over"
    assert final[0] >= resumed[0], "the score went back after the reload"
    assert final[0] > 5, "the demo scored no more than the old best"
    with open(run.path("config", CONFIG_NAME, "best_score.txt")) as f:
        assert f.read().strip() == str(final[0]), "the new best score was not saved"
    assert os.listdir(run.path("desktop")) == [], "the demo wrote to the desktop"
