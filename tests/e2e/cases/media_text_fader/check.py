BACKGROUND = (51, 51, 51)


def region(shot, x0, y0, x1, y1):
    return [shot.pixel(x, y)[:3] for y in range(y0, y1) for x in range(x0, x1)]


def check(run):
    shot = run.png("text.png")
    near_text = region(shot, 180, 176, 332, 208)
    assert any(p == (255, 255, 255) for p in near_text), "no white text around (256, 192)"
    assert all(p == BACKGROUND for p in region(shot, 0, 0, 100, 100)), "drawn far from the text"
    assert all(p == BACKGROUND for p in region(shot, 700, 330, 840, 390)), "the empty text drew"
    assert all(p == BACKGROUND for p in region(shot, 700, 170, 840, 210)), "a hidden text drew"
    assert any(p[1] > 200 and p[0] < 80 for p in region(shot, 40, 600, 200, 640)), \
        "no green text frame"
    faded = run.png("faded.png")
    assert all(faded.pixel(x, y)[:3] == (0, 0, 0) for x, y in
               [(0, 0), (256, 192), (512, 384), (1023, 767)]), "the fader does not cover"
    unfaded = run.png("unfaded.png")
    assert unfaded.pixel(10, 10)[:3] == BACKGROUND, "opacity 0 still covers"
