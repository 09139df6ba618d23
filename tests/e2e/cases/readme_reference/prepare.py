def prepare(workdir, assets):
    assets.png(workdir + "/data/dot.png", 2, 2, lambda x, y: (255, 255, 255, 255))
    assets.sound(workdir + "/data/blip.wav", assets.tone(440, 0.05))
