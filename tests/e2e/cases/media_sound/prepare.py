def prepare(workdir, assets):
    data = workdir + "/data/"
    assets.sound(data + "beep.wav", assets.tone(440, 0.3, 0.8))
    assets.sound(data + "loop.ogg", assets.tone(330, 0.5, 0.8))
    # Long enough that resampling 22050 Hz to the device rate shortens it.
    assets.sound(data + "chime.flac", assets.tone(660, 0.8, 0.8))
    assets.sound(data + "both.ogg", assets.tone(220, 0.2, 0.8))
    assets.sound(data + "both.wav", assets.tone(880, 0.2, 0.8))
    with open(data + "corrupt.ogg", "wb") as f:
        f.write(b"OggS this is not vorbis")
    assets.sound(data + "corrupt.wav", assets.tone(500, 0.2, 0.8))
