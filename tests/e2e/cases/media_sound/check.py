import array


def check(run):
    with open(run.path("audio.raw"), "rb") as f:
        raw = f.read()
    samples = array.array("h", raw[:len(raw) // 2 * 2])
    assert len(samples) > 44100, "too little audio: %d samples" % len(samples)
    rate = 44100 * 2  # stereo
    # Something is heard while playing...
    early = samples[:rate // 2]
    assert max(abs(s) for s in early) > 3000, "silent while playing"
    # ...and the end is silent: the loop stopped, the one-shot sounds ended.
    late = samples[-rate // 4:]
    assert max(abs(s) for s in late) < 50, "still sounding after Stop: %d" % max(abs(s) for s in late)
