"""Writers for the images and sounds that the example game and the tests use.

Everything is made here from numbers: PNG with zlib, JPEG through cjpeg from a
PPM, WAV with the wave module, OGG and FLAC converted from WAV with sox.
"""
import math
import os
import struct
import subprocess
import tempfile
import wave
import zlib


def png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) bytes; writes an 8-bit RGBA PNG."""
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def jpeg(path, width, height, pixel, quality=95):
    """pixel(x, y) -> (r, g, b) bytes; writes a baseline JPEG with cjpeg."""
    with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as ppm:
        ppm.write(b"P6 %d %d 255\n" % (width, height))
        ppm.write(b"".join(bytes(pixel(x, y)[:3]) for y in range(height) for x in range(width)))
    try:
        with open(path, "wb") as out:
            subprocess.run(["cjpeg", "-quality", str(quality), ppm.name], stdout=out, check=True)
    finally:
        os.remove(ppm.name)


def wav(path, samples, rate=22050):
    """samples: floats in -1..1, mono 16-bit."""
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767))
                               for s in samples))


def converted(path, samples, rate=22050):
    """Writes samples as OGG or FLAC (by the path's extension) through sox."""
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as tmp:
        pass
    try:
        wav(tmp.name, samples, rate)
        subprocess.run(["sox", tmp.name, path], check=True)
    finally:
        os.remove(tmp.name)


def sound(path, samples, rate=22050):
    """A sound file in the format its extension names (.wav, .ogg, .flac)."""
    if path.endswith(".wav"):
        wav(path, samples, rate)
    else:
        converted(path, samples, rate)


def tone(frequency, seconds, volume=0.5, rate=22050, fade=0.01):
    """A sine tone with short fades at both ends."""
    count = int(seconds * rate)
    edge = max(1, int(fade * rate))
    return [volume * min(1, i / edge, (count - i) / edge) *
            math.sin(2 * math.pi * frequency * i / rate) for i in range(count)]
