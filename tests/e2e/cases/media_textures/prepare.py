def colour(x, y):
    return (x * 80, y * 50, 200, 255 - x)


def prepare(workdir, assets):
    data = workdir + "/data/"
    assets.png(data + "small.png", 3, 5, colour)
    assets.jpeg(data + "small.jpg", 3, 5, lambda x, y: (255, 0, 0))  # shadowed by the PNG
    assets.jpeg(data + "photo.jpg", 16, 16, lambda x, y: (40, 160, 240), quality=100)
    with open(data + "broken.png", "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\nthis is no image")
    assets.jpeg(data + "broken.jpg", 2, 2, lambda x, y: (0, 250, 0), quality=100)
    with open(data + "garbage.png", "wb") as f:
        f.write(b"garbage")
    assets.png(data + "checker.png", 2, 2, lambda x, y: (255, 255, 255, 255) if (x + y) % 2
               else (0, 0, 0, 255))
