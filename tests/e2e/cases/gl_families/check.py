def check(run):
    shot = run.png("triangle.png")
    assert shot.pixel(120, 120)[:3] == (255, 255, 0), shot.pixel(120, 120)
    assert shot.pixel(290, 290)[:3] == (0, 0, 0), shot.pixel(290, 290)
