def check(run):
    with open(run.path("config", "Captain Brindle's Wonderful Sideways Tinkerwhorl", "best.txt")) as f:
        assert f.read() == "42"
