# The real game: the repository's scripts from data/ and freshly generated
# images and sounds; a folder for the demo's screenshots; a best score of 5
# already on record.
import os
import shutil
import sys

CONFIG_NAME = "Captain Brindle's Wonderful Sideways Tinkerwhorl"


def prepare(workdir, assets):
    scripts = os.path.dirname(os.path.abspath(assets.__file__))
    source = os.path.join(os.path.dirname(scripts), "data")
    data = os.path.join(workdir, "data")
    for name in os.listdir(source):
        if name.endswith(".lua"):
            shutil.copy(os.path.join(source, name), data)
    sys.path.insert(0, scripts)
    import make_game_assets
    make_game_assets.make(data)
    os.makedirs(os.path.join(workdir, "shots"))
    config = os.path.join(workdir, "config", CONFIG_NAME)
    os.makedirs(config)
    with open(os.path.join(config, "best_score.txt"), "w") as f:
        f.write("5\n")
