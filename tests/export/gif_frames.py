"""Reads an animated GIF with Pillow, as another program would: prints the
frame count, the loop count and each frame's delay in milliseconds, and
saves every frame as an RGB PNG in a folder.

usage: gif_frames.py FILE.gif FOLDER
"""
import sys

from PIL import Image, ImageSequence

gif = Image.open(sys.argv[1])
delays = []
for number, frame in enumerate(ImageSequence.Iterator(gif)):
    delays.append(frame.info.get("duration", 0))
    frame.convert("RGB").save(f"{sys.argv[2]}/frame-{number:03d}.png")
print("frames", len(delays))
print("loop", gif.info.get("loop", "none"))
print("delays", " ".join(str(d) for d in delays))
