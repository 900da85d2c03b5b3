#!/usr/bin/env python3
"""Makes the game's sounds from sounds.csv: synth.py TABLE OUTPUT_FOLDER.

Every sound is built from notes of one scale (degrees of C major pentatonic, so any two sounds that overlap agree),
shaped by a soft attack and an exponential release, and scaled to the same loudness, so none jumps out. A row says:

    name      the file is NAME.wav
    notes     scale degrees, played one after another ("0 2 4" is an arpeggio); 0 is the root of the octave
    octave    of the first note; 4 holds middle C
    wave      sine, triangle, bell (sine with soft partials) or pluck (decaying partials)
    length    seconds each note sounds
    gap       seconds from one note's start to the next
    glide     semitones the pitch slides over each note (negative falls)
    noise     0 to 1: a breath of filtered noise over the tone, for splashes and swishes
    level     loudness relative to the others, 1 being even
"""

import csv
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
# Semitones of C major pentatonic: C D E G A.
SCALE = [0, 2, 4, 7, 9]
# The loudness every sound is brought to, as root mean square of full scale.
TARGET_RMS = 0.12
PEAK = 0.89


def frequency(degree, octave):
    steps, index = divmod(degree, len(SCALE))
    semitones = SCALE[index] + 12 * (octave + steps - 4)
    return 261.6256 * 2 ** (semitones / 12)


def oscillator(kind, phase, age):
    if kind == "triangle":
        return 2 / math.pi * math.asin(math.sin(phase))
    if kind == "bell":
        return math.sin(phase) + 0.3 * math.sin(2.76 * phase) * math.exp(-age * 9) + 0.12 * math.sin(5.4 * phase)
    if kind == "pluck":
        return sum(math.sin(k * phase) * math.exp(-age * 6 * k) / k for k in range(1, 6))
    return math.sin(phase)


def note(kind, pitch, length, glide, noise, generator):
    count = int(length * RATE)
    attack = min(0.008, length / 4)
    samples = []
    phase = 0.0
    smoothed = 0.0
    for index in range(count):
        age = index / RATE
        slide = 2 ** (glide * (age / length) / 12)
        phase += 2 * math.pi * pitch * slide / RATE
        envelope = min(1.0, age / attack) * math.exp(-4.5 * age / length)
        # The last few milliseconds fade to nothing, so no note ends in a click.
        envelope *= min(1.0, (count - index) / (0.004 * RATE))
        value = oscillator(kind, phase, age) * (1 - noise)
        if noise:
            smoothed += 0.15 * (generator.uniform(-1, 1) - smoothed)
            value += smoothed * noise * 2.5
        samples.append(value * envelope)
    return samples


def render(row, generator):
    degrees = [int(degree) for degree in row["notes"].split()]
    length = float(row["length"])
    gap = float(row["gap"] or 0)
    total = int((gap * (len(degrees) - 1) + length) * RATE) + 1
    mix = [0.0] * total
    for order, degree in enumerate(degrees):
        start = int(order * gap * RATE)
        pitch = frequency(degree, int(row["octave"]))
        for index, value in enumerate(note(row["wave"], pitch, length, float(row["glide"] or 0),
                                           float(row["noise"] or 0), generator)):
            mix[start + index] += value
    rms = math.sqrt(sum(value * value for value in mix) / len(mix)) or 1
    gain = TARGET_RMS * float(row["level"] or 1) / rms
    peak = max(abs(value) for value in mix) * gain
    if peak > PEAK:
        gain *= PEAK / peak
    return [value * gain for value in mix]


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, value)) * 32767)) for value in samples))


def main():
    table, folder = Path(sys.argv[1]), Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    with table.open(newline="") as rows:
        for row in csv.DictReader(rows):
            # Each sound's noise comes from its own seed, so the files are the same on every build.
            write(folder / f"{row['name']}.wav", render(row, random.Random(row["name"])))


if __name__ == "__main__":
    main()
