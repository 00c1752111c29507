#!/usr/bin/env python3
"""Checks screenshots of the splash on a desktop without a compositing manager.

usage: splash_blend.py <frames dir of raw RGBA frames> <desktop raw RGB> <shot raw RGB>...

Every file holds the splash's 495 x 331 area, 8 bits per channel. A shot passes when one splash
frame explains it: where the frame is fully transparent the shot shows the desktop's pixel
exactly, and where it is translucent the shot shows the frame's colour blended over the desktop
pixel below (colour * alpha + desktop * (1 - alpha)), not the frame on black and not the bare
desktop, over both colours of the checkerboard. Shots of the bare desktop are skipped. Prints each
shot's verdict and the frame that explains it (or, failing, the closest one), then the name of the
last shot that passed; exits 1 unless at least two shots pass and at most one fails (one may fall
between two requests of a frame). A shot taken while the screen turns from one frame to the next
shows parts of both: when every sampled pixel is one of two neighbouring frames' (exactly the
desktop where that frame is transparent, its blend where not), it counts as torn, neither passed
nor failed; on a busy machine screenshots catch that now and then.
"""
import glob
import os
import sys

W, H = 495, 331
STEP = 5          # every fifth pixel in both directions
TOLERANCE = 3     # rounding of premultiplication and blending
DISTINCT = 12     # how far a blend must lie from the frame on black and from the bare desktop


def read(path, channels):
    data = open(path, "rb").read()
    if len(data) != W * H * channels:
        sys.exit(f"{path}: {len(data)} bytes, not {W} x {H} x {channels}")
    return data


def near(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def expected(frame, desktop, i):
    r, g, b, a = frame[4 * i:4 * i + 4]
    below = desktop[3 * i:3 * i + 3]
    return a, tuple((c * a + d * (255 - a) + 127) // 255 for c, d in zip((r, g, b), below))


def judge(frame, desktop, shot):
    """(passes, what): how the shot compares with the frame."""
    transparent = 0
    blended = {}  # desktop colour below -> translucent pixels that show the blend
    for y in range(0, H, STEP):
        for x in range(0, W, STEP):
            i = y * W + x
            a, want = expected(frame, desktop, i)
            got = tuple(shot[3 * i:3 * i + 3])
            below = tuple(desktop[3 * i:3 * i + 3])
            if a == 0:
                if got != below:
                    return False, f"transparent ({x}, {y}) shows {got}, desktop {below}"
                transparent += 1
                continue
            if not near(got, want, TOLERANCE):
                return False, f"({x}, {y}) alpha {a} shows {got}, blend {want}"
            on_black = tuple((c * a + 127) // 255 for c in frame[4 * i:4 * i + 3])
            if 0 < a < 255 and not near(want, on_black, DISTINCT) and not near(want, below, DISTINCT):
                blended.setdefault(below, 0)
                blended[below] += 1
    squares = sorted(n for n in blended.values() if n >= 5)
    if transparent == 0 or len(squares) < 2:
        return False, f"too few telling pixels: {transparent} transparent, blends {blended}"
    return True, f"{transparent} transparent pixels, translucent blends over {blended}"


def explained(frame, desktop, shot, i):
    """Whether the shot's pixel i is the frame's: the desktop where it is transparent, else its
    blend."""
    a, want = expected(frame, desktop, i)
    got = tuple(shot[3 * i:3 * i + 3])
    if a == 0:
        return got == tuple(desktop[3 * i:3 * i + 3])
    return near(got, want, TOLERANCE)


def torn(first, second, desktop, shot):
    """Whether every sampled pixel of the shot is one of the two frames'."""
    return all(explained(first, desktop, shot, y * W + x) or explained(second, desktop, shot, y * W + x)
               for y in range(0, H, STEP) for x in range(0, W, STEP))


def main():
    frames_dir, desktop_path, shots = sys.argv[1], sys.argv[2], sys.argv[3:]
    frames = [read(p, 4) for p in sorted(glob.glob(os.path.join(frames_dir, "*.rgba")))]
    desktop = read(desktop_path, 3)
    passed = failed = 0
    last_passed = None
    for shot_path in shots:
        shot = read(shot_path, 3)
        name = os.path.basename(shot_path)
        if shot == desktop:
            print(f"{name}: the bare desktop (no frame presented yet, or the splash gone)")
            continue

        # The frame on screen: the one whose blend matches the most sampled pixels.
        def score(frame):
            hits = 0
            for y in range(0, H, 4 * STEP):
                for x in range(0, W, 4 * STEP):
                    i = y * W + x
                    hits += near(shot[3 * i:3 * i + 3], expected(frame, desktop, i)[1], TOLERANCE)
            return hits

        # Neighbouring frames can score alike on the coarse grid while a pixel of alpha 0 in one
        # has alpha 1 in the other: the shot passes when any frame explains it, tried best first.
        ranked = sorted(range(len(frames)), key=lambda k: score(frames[k]), reverse=True)
        best, (ok, what) = ranked[0], judge(frames[ranked[0]], desktop, shot)
        for k in ranked[1:]:
            if ok:
                break
            if judge(frames[k], desktop, shot)[0]:
                best, (ok, what) = k, judge(frames[k], desktop, shot)
        if not ok:
            pair = next((k for k in range(len(frames) - 1)
                         if torn(frames[k], frames[k + 1], desktop, shot)), None)
            if pair is not None:
                print(f"{name}: TORN between frames {pair + 1} and {pair + 2} (after: {what})")
                continue
        print(f"{name}: frame {best + 1}: {'PASS' if ok else 'FAIL'}: {what}")
        passed += ok
        failed += not ok
        if ok:
            last_passed = name
    # One shot may fall between a frame's new shape and its new pixels.
    print(f"{passed} shots passed, {failed} failed; the last that passed: {last_passed}")
    return 0 if passed >= 2 and failed <= 1 else 1


if __name__ == "__main__":
    sys.exit(main())
