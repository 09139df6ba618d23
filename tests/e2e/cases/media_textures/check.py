def check(run):
    shot = run.png("checker.png")
    # Nearest magnification: hard-edged texels, no blending between them. The
    # half-texel shift of the texture matrix moves the edge from x = 100 to
    # x = 150 on the 200-pixel quad.
    expected = {(100, 100): 0, (180, 100): 255, (100, 180): 255, (180, 180): 0, (149, 20): 0}
    for (x, y), value in expected.items():
        assert shot.pixel(x, y)[:3] == (value,) * 3, ((x, y), shot.pixel(x, y))
