#!/usr/bin/env python3
"""Makes the example game's images and sounds in data/ (or the folder given).

Everything is drawn and synthesised here from numbers, through the writers in
scripts/assets.py: pixel-art sprites and a tiling cloud layer as PNG, the
evening backdrop as JPEG, the music loop as OGG, the pickup and start sounds
as WAV, the crash as FLAC.

    scripts/make_game_assets.py [folder] [--missing]

With --missing only the files that are not there yet are written.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assets  # noqa: E402

RATE = 22050
CD_RATE = 44100
TAU = 2 * math.pi


# --- Pixel art -------------------------------------------------------------

class Canvas:
    """A small grid of RGBA pixels (None is transparent) with an outline pass."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.cells = [[None] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.cells[y][x] = tuple(colour) + (255,) * (4 - len(colour))

    def fill(self, inside, shade):
        """Colours every pixel where inside(x, y) holds with shade(x, y)."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.put(x, y, shade(x + 0.5, y + 0.5))

    def outline(self, colour):
        """Draws a one-pixel border around every opaque shape."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if self.cells[y][x] is None and any(
                        0 <= x + dx < self.width and 0 <= y + dy < self.height and
                        self.cells[y + dy][x + dx] is not None and self.cells[y + dy][x + dx][3] > 128
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    edge.append((x, y))
        for x, y in edge:
            self.put(x, y, colour)

    def pixel(self, x, y):
        return self.cells[y][x] or (0, 0, 0, 0)


def lit(base, amount):
    """base brightened (amount > 0) or darkened (amount < 0), amount in -1..1."""
    if amount >= 0:
        return tuple(int(c + (255 - c) * amount) for c in base)
    return tuple(int(c * (1 + amount)) for c in base)


def player_frame(canvas, left, rotor_wide):
    """Captain Brindle's tinkerwhorl: a brass hull, a glass dome, a red tail
    fin and a rotor on a mast; rotor_wide picks one of two rotor phases."""
    brass, glass, fin, iron = (206, 150, 62), (120, 200, 235), (196, 62, 52), (70, 64, 70)

    def at(f):
        return lambda x, y: f(x - left, y)

    canvas.fill(at(lambda x, y: 1 <= x <= 9 and 6 + (9 - x) * 0.8 <= y <= 27 - (9 - x) * 0.4),
                at(lambda x, y: lit(fin, 0.25 - (y - 6) / 30)))
    canvas.fill(at(lambda x, y: 14.5 <= x <= 16.5 and 4 <= y <= 12), at(lambda x, y: iron))
    canvas.fill(at(lambda x, y: ((x - 16) / 12) ** 2 + ((y - 19) / 7.5) ** 2 <= 1),
                at(lambda x, y: lit(brass, 0.35 - (y - 12) / 16)))
    canvas.fill(at(lambda x, y: (x - 20) ** 2 + (y - 13) ** 2 <= 18 and y <= 15),
                at(lambda x, y: lit(glass, 0.6 if (x - 18.5) ** 2 + (y - 11.5) ** 2 < 2 else 0)))
    for x in (9, 13, 17, 21, 25):
        canvas.put(left + x, 20, lit(brass, -0.45))
    canvas.fill(at(lambda x, y: 26 <= x <= 30 and 18 <= y <= 21), at(lambda x, y: iron))
    span = 11 if rotor_wide else 4
    canvas.fill(at(lambda x, y: abs(x - 15.5) <= span and 2 <= y <= 4),
                at(lambda x, y: lit((150, 150, 160), 0.3 if y < 3 else -0.1)))
    canvas.outline((58, 34, 24))


def cog(canvas):
    """A golden cog with eight teeth and a hole, lit from the top left."""
    gold = (242, 188, 58)

    def radius(x, y):
        return math.hypot(x - 16, y - 16)

    def inside(x, y):
        angle = math.atan2(y - 16, x - 16)
        teeth = 14 if math.cos(8 * angle) > 0.1 else 11
        return 4.5 <= radius(x, y) <= teeth

    def shade(x, y):
        light = ((16 - x) + (16 - y)) / 30
        if radius(x, y) < 8:
            return lit(gold, light - 0.25)
        return lit(gold, light)
    canvas.fill(inside, shade)
    canvas.outline((110, 64, 10))


def mine(canvas):
    """A spiked iron sky-mine with a red glass eye."""
    iron = (86, 92, 112)
    for k in range(8):
        angle = k * TAU / 8
        for step in range(9, 15):
            canvas.put(int(16 + math.cos(angle) * step), int(16 + math.sin(angle) * step),
                       lit(iron, -0.2))
    canvas.fill(lambda x, y: math.hypot(x - 16, y - 16) <= 9.5,
                lambda x, y: lit(iron, ((16 - x) + (16 - y)) / 25))
    canvas.fill(lambda x, y: math.hypot(x - 16, y - 16) <= 3.2,
                lambda x, y: (255, 140, 110) if math.hypot(x - 15, y - 15) < 1.2 else (214, 40, 36))
    canvas.outline((24, 22, 34))


def write_canvas(path, canvas):
    assets.png(path, canvas.width, canvas.height, canvas.pixel)


CLOUD_TILE = 128
# Two drifting clouds, each a cluster of flattened puffs: (x, y, x radius, y radius).
CLOUD_PUFFS = [(20, 30, 22, 9), (38, 25, 16, 10), (52, 31, 18, 7),
               (84, 92, 26, 9), (102, 86, 15, 9), (66, 95, 14, 6)]
STARS = [(9, 60), (75, 14), (118, 48), (40, 112), (97, 124)]


def clouds(x, y):
    """A 128×128 tile of cloud puffs and a few stars; distances wrap around
    the tile's edges, so the tile joins itself seamlessly."""
    def wrapped(a, b):
        d = abs(a - b) % CLOUD_TILE
        return min(d, CLOUD_TILE - d)
    density = 0.0
    for cx, cy, rx, ry in CLOUD_PUFFS:
        d = (wrapped(x, cx) / rx) ** 2 + (wrapped(y, cy) / ry) ** 2
        density = max(density, 1 - d)
    if density > 0:
        band = min(3, int(density * 6))  # a few flat bands, for the pixel-art look
        light = 1 - (y % 16) / 60
        return (int(240 * light), int(226 * light), 255, 70 + band * 45)
    for sx, sy in STARS:
        if (x, y) == (sx, sy):
            return (255, 250, 220, 255)
        if wrapped(x, sx) + wrapped(y, sy) == 1:
            return (255, 240, 200, 140)
    return (0, 0, 0, 0)


def backdrop(x, y):
    """The 512×384 evening sky behind the play field: a dusk gradient, a low
    sun, far mountains and nearer hills with clock towers. Horizontally every
    shape repeats after 512 pixels, so the game can scroll it endlessly."""
    t = y / 384
    sky = tuple(int(a + (b - a) * min(1, t * 1.25)) for a, b in ((34, 252), (22, 150), (78, 96)))
    sun = math.hypot(x - 360, y - 250)
    if sun < 44:
        sky = (255, 226, 150)
    elif sun < 110:
        glow = (110 - sun) / 66
        sky = tuple(int(c + (255 - c) * glow * 0.45) for c in sky)
    u = TAU * x / 512
    far = 262 - 26 * math.sin(2 * u) - 14 * math.sin(5 * u + 1) - 6 * math.sin(11 * u + 2)
    near = 318 - 16 * math.sin(3 * u + 0.5) - 9 * math.sin(7 * u + 2.5)
    tower = min(abs(x - 96), abs(x - 300), abs(x - 470))
    if y > near or (tower < 7 and y > near - 46) or (tower < 3 and y > near - 58):
        shade = 0.7 if (tower < 3 and abs(y - (near - 36)) < 3) else 0
        return tuple(int(c + (250 - c) * shade) for c in (40, 28, 58))
    if y > far:
        return (92, 58, 108)
    return sky


# --- Sounds ------------------------------------------------------------------

def note(frequency, seconds, volume, shape="square", decay=4.0):
    """One note of a simple waveform with a plucked envelope."""
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        phase = (frequency * i / RATE) % 1
        if shape == "square":
            wave = 1 if phase < 0.5 else -1
        elif shape == "triangle":
            wave = 4 * abs(phase - 0.5) - 1
        else:
            wave = math.sin(TAU * phase)
        envelope = math.exp(-decay * i / RATE) * min(1, i / 60, (count - i) / 60)
        out.append(volume * wave * envelope)
    return out


def mix(length, *parts):
    """Adds (start sample, samples) parts into one track of the given length."""
    track = [0.0] * length
    for start, samples in parts:
        for i, s in enumerate(samples[:max(0, length - start)]):
            track[start + i] += s
    return track


def hz(semitones_from_a4):
    return 440 * 2 ** (semitones_from_a4 / 12)


def music():
    """A jaunty eight-bar loop in C major at 150 beats a minute: a square-wave
    tune over a triangle bass and a ticking hat. It ends where it began."""
    beat = 60 / 150 / 2  # eighth notes
    tune = [3, 7, 10, 7, 15, 14, 10, 7, 5, 8, 12, 8, 17, 15, 12, 10,
            3, 7, 10, 15, 19, 17, 15, 14, 12, 10, 8, 7, 5, 7, 3, None]
    bass = [-21, -21, -14, -14, -16, -16, -9, -9]
    length = int(len(tune) * beat * RATE)
    parts = []
    for k, step in enumerate(tune):
        if step is not None:
            parts.append((int(k * beat * RATE), note(hz(step - 12), beat * 0.95, 0.16)))
    for k, step in enumerate(bass):
        parts.append((int(k * 4 * beat * RATE), note(hz(step), beat * 4, 0.35, "triangle", 1.0)))
    noise = random.Random(7)
    hat = [noise.uniform(-1, 1) * 0.08 * math.exp(-60 * i / RATE) for i in range(int(0.05 * RATE))]
    for k in range(len(tune)):
        parts.append((int(k * beat * RATE), hat if k % 2 else [s * 0.5 for s in hat]))
    return mix(length, *parts)


def pickup():
    """A bright rising three-note chirp."""
    step = int(0.045 * RATE)
    return mix(step * 4, *[(k * step, note(hz(n), 0.09, 0.3, "square", 18))
                          for k, n in enumerate((19, 23, 26))])


def crash():
    """A crunchy burst of noise over a falling boom, at CD rate (the host
    plays FLAC at other rates only up to about a fifth of a second)."""
    noise = random.Random(3)
    count = int(0.7 * CD_RATE)
    out = []
    for i in range(count):
        t = i / CD_RATE
        boom = math.sin(TAU * (90 * t - 60 * t * t)) * math.exp(-5 * t)
        crackle = noise.uniform(-1, 1) * math.exp(-9 * t)
        out.append(0.5 * boom + 0.45 * crackle)
    return out


def start():
    """The rotor spinning up: a rising warble."""
    count = int(0.5 * RATE)
    out, phase = [], 0.0
    for i in range(count):
        t = i / RATE
        phase += (200 + 900 * t) / RATE
        out.append(0.35 * math.sin(TAU * phase) * (0.6 + 0.4 * math.sin(TAU * 30 * t)) *
                   min(1, (count - i) / 400))
    return out


def gameover():
    """A sad descending tune."""
    step = int(0.22 * RATE)
    notes = (7, 3, 0, -5)
    return mix(step * (len(notes) + 3), *[(k * step, note(hz(n), 0.5 if k == 3 else 0.2, 0.25,
                                                          "triangle", 3))
                                          for k, n in enumerate(notes)])


# --- The list of files -----------------------------------------------------

def sprite(draw):
    def make(path):
        canvas = Canvas(32, 32)
        draw(canvas)
        write_canvas(path, canvas)
    return make


def player_sheet(path):
    canvas = Canvas(64, 32)
    player_frame(canvas, 0, True)
    player_frame(canvas, 32, False)
    write_canvas(path, canvas)


FILES = {
    "player.png": player_sheet,
    "cog.png": sprite(cog),
    "mine.png": sprite(mine),
    "clouds.png": lambda path: assets.png(path, CLOUD_TILE, CLOUD_TILE, clouds),
    "backdrop.jpg": lambda path: assets.jpeg(path, 512, 384, backdrop, quality=92),
    "music.ogg": lambda path: assets.sound(path, music()),
    "pickup.wav": lambda path: assets.sound(path, pickup()),
    "start.wav": lambda path: assets.sound(path, start()),
    "crash.flac": lambda path: assets.sound(path, crash(), CD_RATE),
    "gameover.ogg": lambda path: assets.sound(path, gameover()),
}


def make(folder, only_missing=False):
    """Writes every file of FILES into folder; returns the names written."""
    written = []
    for name, writer in FILES.items():
        path = os.path.join(folder, name)
        if only_missing and os.path.exists(path):
            continue
        writer(path)
        written.append(name)
    return written


def main(argv):
    only_missing = "--missing" in argv
    folders = [a for a in argv if not a.startswith("--")]
    folder = folders[0] if folders else os.path.join(
        os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data")
    written = make(folder, only_missing)
    if written:
        print("make_game_assets: wrote %s in %s" % (", ".join(written), folder))


if __name__ == "__main__":
    main(sys.argv[1:])
