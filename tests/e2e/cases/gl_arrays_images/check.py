def check(run):
    shot = run.png("images.png")
    # DrawPixels puts its first row at the bottom; window row 50 from the top
    # is the rectangle's lowest row.
    expected = {
        (100, 49): (255, 0, 0),
        (101, 48): (0, 255, 0),
        (100, 47): (0, 0, 255),
        (102, 49): (0, 0, 0),
        (200, 49): (255, 255, 255),   # the bitmap's lowest row
        (207, 42): (255, 255, 255),   # its top right corner
        (208, 45): (0, 0, 0),
    }
    for (x, y), colour in expected.items():
        assert shot.pixel(x, y)[:3] == colour, ((x, y), shot.pixel(x, y))
