def check(run):
    shot = run.png("arrays.png")
    expected = {
        (50, 50): (255, 0, 0),    # the red square from flat vertices and grid colours
        (250, 50): (0, 255, 0),   # the green square drawn by indices
        (420, 20): (0, 0, 255),   # the blue triangle
        (480, 80): (0, 0, 0),     # outside the triangle
        (150, 50): (0, 0, 0),     # between the squares
    }
    for (x, y), colour in expected.items():
        assert shot.pixel(x, y)[:3] == colour, ((x, y), shot.pixel(x, y))
