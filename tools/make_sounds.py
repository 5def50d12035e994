#!/usr/bin/env python3
"""Synthesises the game's sounds and music into data/sounds/ (44.1 kHz, 16-bit mono WAV, peaks at
-3 dBFS; loops fade into their own start so they repeat without a click). Standard library only:

    python3 tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "sounds")
RATE = 44100
PEAK = 10 ** (-3 / 20)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(buf, part, at=0.0, gain=1.0):
    start = int(at * RATE)
    if start + len(part) > len(buf):
        buf.extend([0.0] * (start + len(part) - len(buf)))
    for i, v in enumerate(part):
        buf[start + i] += v * gain
    return buf


def envelope(n, attack, decay):
    a, out = int(attack * RATE), []
    for i in range(n):
        if i < a:
            out.append(i / max(1, a))
        else:
            out.append(math.exp(-(i - a) / (decay * RATE)))
    return out


def tone(freq, seconds, attack=0.005, decay=0.1, sweep=0.0, kind="sine"):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1 + sweep * i / n)
        phase += 2 * math.pi * f / RATE
        v = math.sin(phase) if kind == "sine" else (2 * ((phase / (2 * math.pi)) % 1) - 1)
        out.append(v * env[i])
    return out


def noise(seconds, rng, attack=0.001, decay=0.05, low=0.0):
    """Noise through a one-pole low-pass (`low` 0..1: 0 bright, towards 1 dull)."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out, y = [], 0.0
    for i in range(n):
        y = low * y + (1 - low) * rng.uniform(-1, 1)
        out.append(y * env[i])
    return out


def pluck(freq, seconds, rng, brightness=0.5):
    """A plucked string (Karplus-Strong)."""
    period = max(2, int(RATE / freq))
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    damp = 0.996 - (1 - brightness) * 0.004
    for i in range(int(seconds * RATE)):
        j = i % period
        v = ring[j]
        ring[j] = damp * 0.5 * (v + ring[(j + 1) % period])
        out.append(v)
    return out


def normalise(buf):
    top = max(1e-9, max(abs(v) for v in buf))
    return [v * PEAK / top for v in buf]


def loop_seam(buf, fade=0.25):
    """Folds the tail into the head so that the end flows into the start."""
    n = int(fade * RATE)
    head, tail = buf[:n], buf[-n:]
    body = buf[n:-n] if len(buf) > 2 * n else buf
    mixed = [tail[i] * (1 - i / n) + head[i] * (i / n) for i in range(n)]
    return mixed + body


def save(name, buf, loop=False):
    if loop:
        buf = loop_seam(buf)
    buf = normalise(buf)
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in buf))


def knock(rng, freq, length=0.12, body=0.06):
    part = add(tone(freq, length, 0.001, body), noise(length, rng, 0.0005, 0.012, 0.6), 0, 0.5)
    return part


def music(name, seed, chords, bpm, bars, night):
    rng = random.Random(seed)
    beat = 60 / bpm
    buf = silence(bars * 4 * beat + 1)
    for bar in range(bars):
        root = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        # Bass on beats one and three, a picked pattern above, a soft shaker on the offbeats.
        for b in (0, 2):
            add(buf, pluck(root / 2, beat * 2, rng, 0.3), t0 + b * beat, 0.55)
        pattern = [0, 2, 1, 2, 0, 2, 1, 3] if not night else [0, 1, 2, 1, 0, 2, 1, 2]
        notes = [root, root * 1.25 if not night else root * 1.2, root * 1.5, root * 2]
        for k, n in enumerate(pattern):
            if night and k % 2 == 1 and rng.random() < 0.5:
                continue
            add(buf, pluck(notes[n], beat, rng, 0.55), t0 + k * beat / 2, 0.32)
        for k in range(8):
            if k % 2 == 1:
                add(buf, noise(0.05, rng, 0.002, 0.015, 0.2), t0 + k * beat / 2, 0.05 if not night else 0.03)
        add(buf, knock(rng, 110, 0.15, 0.08), t0, 0.12)
        if bar % 4 == 3 and not night:
            for k, f in enumerate((notes[3], notes[2] * 2, notes[3] * 1.125)):
                add(buf, pluck(f * 2, beat, rng, 0.7), t0 + 2 * beat + k * beat / 2, 0.12)
    save(name, buf[: int(bars * 4 * beat * RATE)], loop=True)


def main():
    rng = random.Random(7)
    save("Click", knock(rng, 880, 0.09, 0.025))
    save("Confirm", add(knock(rng, 1320, 0.1, 0.03), knock(rng, 1760, 0.08, 0.02), 0.04, 0.6))
    save("Refuse", tone(140, 0.25, 0.002, 0.07, -0.2))
    save("Pick Up", tone(380, 0.16, 0.004, 0.05, 1.4))
    save("Wheel Tick", knock(rng, 2400, 0.04, 0.008))
    save("Spark", add(add(tone(1568, 0.6, 0.002, 0.18), tone(2093, 0.6, 0.002, 0.2), 0.08, 0.8),
                      tone(2637, 0.6, 0.002, 0.25), 0.16, 0.7))
    chop = add(knock(rng, 180, 0.25, 0.06), noise(0.25, rng, 0.001, 0.04, 0.85), 0, 0.9)
    save("Chop", chop)
    save("Tree Fall", add(list(chop), noise(1.2, rng, 0.02, 0.35, 0.93), 0.08, 1.2))
    save("Stone Break", add(noise(0.5, rng, 0.0005, 0.03, 0.3),
                            add(noise(0.6, rng, 0.01, 0.12, 0.8), knock(rng, 90, 0.2, 0.05), 0), 0.04, 0.7))
    save("Coconut Cut", add(knock(rng, 240, 0.3, 0.05), noise(0.3, rng, 0.001, 0.02, 0.5), 0.05, 0.6))
    eating = silence(1.2)
    for k in range(5):
        add(eating, noise(0.12, rng, 0.003, 0.04, 0.55), 0.05 + k * 0.22, 0.8)
    save("Eating", eating)
    drinking = silence(1.4)
    for k in range(4):
        add(drinking, tone(220 + 30 * k, 0.18, 0.02, 0.06, -0.3), 0.1 + k * 0.32, 0.9)
    save("Drinking", drinking)
    tanning = silence(1.0)
    for k in range(3):
        add(tanning, noise(0.3, rng, 0.05, 0.12, 0.7), k * 0.3, 0.7)
    save("Tanning Scrape", tanning)
    engine = []
    for i in range(int(2.0 * RATE)):
        t = i / RATE
        engine.append(0.5 * math.sin(2 * math.pi * 55 * t) + 0.3 * math.sin(2 * math.pi * 110 * t + math.sin(2 * math.pi * 9 * t))
                      + 0.15 * rng.uniform(-1, 1))
    save("Boat Engine", engine, loop=True)
    crackle = [0.0] * int(4.0 * RATE)
    y = 0.0
    for i in range(len(crackle)):
        y = 0.995 * y + 0.005 * rng.uniform(-1, 1)
        crackle[i] = y * 4
    for _ in range(70):
        add(crackle, noise(0.02, rng, 0.0002, 0.004, 0.1), rng.uniform(0, 3.9), rng.uniform(0.2, 0.8))
    save("Campfire Crackle", crackle, loop=True)
    birds = silence(8.0)
    for _ in range(16):
        at, f = rng.uniform(0, 7.4), rng.uniform(2200, 4200)
        for k in range(rng.randint(2, 5)):
            add(birds, tone(f * rng.uniform(0.95, 1.1), 0.09, 0.01, 0.03, rng.choice((0.3, -0.25))), at + k * 0.11, 0.4)
    save("Birds", birds, loop=True)
    surf = [0.0] * int(6.0 * RATE)
    y = 0.0
    for i in range(len(surf)):
        y = 0.97 * y + 0.03 * rng.uniform(-1, 1)
        swell = 0.5 + 0.5 * math.sin(2 * math.pi * i / len(surf) * 2 - math.pi / 2)
        surf[i] = y * (0.3 + swell)
    save("Surf", surf, loop=True)
    music("Island Theme", 1, [196.0, 261.6, 220.0, 174.6], 90, 12, False)
    music("Island Theme Night", 2, [174.6, 220.0, 196.0, 146.8], 72, 8, True)


if __name__ == "__main__":
    main()
