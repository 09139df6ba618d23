def check(run):
    shot = run.png("shot.png")
    assert (shot.width, shot.height) == (1024, 768), (shot.width, shot.height)
