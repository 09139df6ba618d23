def check(run):
    shot = run.png("shot.png")

    def near(x, y, expected):
        got = shot.pixel(x, y)[:3]
        assert all(abs(g - e) <= 2 for g, e in zip(got, expected)), ((x, y), got, expected)

    near(100, 200, (255, 0, 255))  # vec4 from the first four of five numbers
    near(300, 200, (0, 255, 0))    # vec3 from three numbers
    near(500, 200, (128, 96, 0))   # ivec2 (2, -1): truncated, not rounded or floored
    near(700, 200, (0, 255, 255))  # vertex attribute
    near(900, 200, (255, 255, 0))  # fixed pipeline after UseProgram(0)
    near(100, 50, (51, 51, 51))    # the clear colour around them
