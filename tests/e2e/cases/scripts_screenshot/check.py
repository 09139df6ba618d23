import os


def check(run):
    shot = run.png("shot.png")
    assert (shot.width, shot.height, shot.channels) == (1024, 768, 4)
    assert shot.pixel(0, 0)[:3] == (255, 0, 0), shot.pixel(0, 0)
    assert shot.pixel(99, 49)[:3] == (255, 0, 0), shot.pixel(99, 49)
    assert shot.pixel(100, 50)[:3] == (0, 0, 255), shot.pixel(100, 50)
    assert shot.pixel(1023, 767)[:3] == (0, 255, 0), shot.pixel(1023, 767)
    assert shot.pixel(512, 384)[:3] == (0, 0, 255), shot.pixel(512, 384)
    assert not os.path.exists(run.path("no"))
