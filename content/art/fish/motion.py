"""Keys for the animations of the rigs: swings, bobs, beats, blinks and glints, as lists the rig's JSON takes."""

import math

def rotate_keys(length, amplitude, cycles=1, phase=0.0):
    """A sine swing as eased keys at its peaks and crossings: `cycles` swings over `length`, `phase` of one in."""
    steps = 4 * cycles
    keys = []
    for index in range(steps + 1):
        t = index / steps
        angle = amplitude * math.sin(2 * math.pi * (t * cycles + phase))
        keys.append({"time": round(length * t, 4), "angle": round(angle, 2), "curve": "InOutSine"})
    return keys


def bob_keys(length, height, cycles=1):
    return [{"time": round(length * index / (4 * cycles), 4), "x": 0,
             "y": round(height * math.sin(math.pi * index / 2), 2), "curve": "InOutSine"}
            for index in range(4 * cycles + 1)]


def beat_keys(length, low, cycles=1, phase=0.0):
    """A width that narrows to `low` and back twice a swing, as a fin turning edge on does."""
    steps = 4 * cycles
    keys = []
    for index in range(steps + 1):
        t = index / steps
        value = 1 - (1 - low) * (0.5 - 0.5 * math.cos(4 * math.pi * (t * cycles + phase)))
        keys.append({"time": round(length * t, 4), "x": round(value, 3), "y": 1, "curve": "InOutSine"})
    return keys


def blink(length, at):
    """The eye closes for a moment `at` seconds in."""
    return {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": at, "x": 1, "y": 1, "curve": "InQuad"},
                      {"time": round(at + 0.08, 4), "x": 1, "y": 0.1, "curve": "OutQuad"},
                      {"time": round(at + 0.18, 4), "x": 1, "y": 1}, {"time": length, "x": 1, "y": 1}]}


def glint(animation):
    """Keys the shimmer to glow up once in the middle of the animation and rest unseen the rest of the time."""
    length = animation["duration"]
    animation.setdefault("slots", {})["shimmer"] = {"color": [
        {"time": 0, "color": "#ffffff00"}, {"time": round(length * 0.3, 4), "color": "#ffffff00",
                                            "curve": "InOutSine"},
        {"time": round(length * 0.5, 4), "color": "#ffffff70", "curve": "InOutSine"},
        {"time": round(length * 0.7, 4), "color": "#ffffff00"}, {"time": length, "color": "#ffffff00"}]}
