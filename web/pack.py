#!/usr/bin/env python3
"""Lays out the browser page beside the compiled game: the page files, and the fonts in two
tiers. The first tier is what the first screens need: the text and title faces cut down to the
characters the game's own texts use (every non-ASCII character in its sources, plus printable
ASCII and common punctuation), and the whole icon face. The second tier is the full text and
title faces, which the page fetches once the game runs, so any name a player types or a friend
sends is drawn in full.

Writes files.json with each file's size, which the loading screen turns into its progress."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import struct
import tempfile
import zlib

# Punctuation a player may type in a name before the full faces are in.
EXTRA = "，。！？：；、“”‘’（）《》【】…—·～￥"


def game_characters(paths):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update(EXTRA)
    chars.add("\ufffd")
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            for ch in f.read():
                if ord(ch) > 0x7F:
                    chars.add(ch)
    return "".join(sorted(chars))


def subset(font, out, text):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as t:
        t.write(text)
        name = t.name
    try:
        subprocess.run(
            ["pyftsubset", font, "--font-number=0", f"--text-file={name}",
             f"--output-file={out}", "--layout-features=*", "--notdef-outline",
             "--name-IDs=*", "--no-recommended-glyphs"],
            check=True)
    finally:
        os.unlink(name)


# The home-screen icon: a little mosaic of the game's colours on its night-blue ground, drawn
# here so the page needs no image files of its own.
ICON = [
    "................",
    "................",
    "..aaaa.bbbb.cc..",
    "..aaaa.bbbb.cc..",
    "..aaaa.bbbb.....",
    "..aaaa......dd..",
    "...........ddd..",
    "..ccc.aaaa.ddd..",
    "..ccc.aaaa......",
    "..ccc.aaaa.bbb..",
    "......aaaa.bbb..",
    "..dddd.....bbb..",
    "..dddd.cccc.....",
    "..dddd.cccc.aa..",
    "................",
    "................",
]
COLOURS = {".": (0x2B, 0x2F, 0x4A), "a": (0xFF, 0x7A, 0x6B), "b": (0xFF, 0xD1, 0x66),
           "c": (0x6F, 0xD3, 0xC1), "d": (0x8E, 0xB8, 0xFF)}


def write_icon(path, size):
    cell = size / 16.0
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            gx, gy = int(x / cell), int(y / cell)
            # A thin gap between the tiles, so it reads as a mosaic.
            fx, fy = x - gx * cell, y - gy * cell
            ch = ICON[gy][gx]
            gap = ch != "." and (fx < cell * 0.08 or fy < cell * 0.08)
            row += bytes(COLOURS["." if gap else ch])
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def copy_if_changed(src, dst):
    if os.path.exists(dst) and os.path.getsize(dst) == os.path.getsize(src) and \
            os.path.getmtime(dst) >= os.path.getmtime(src):
        return
    shutil.copyfile(src, dst)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--page", required=True)
    ap.add_argument("--texts", nargs="*", default=[])
    ap.add_argument("--fonts", nargs="+", required=True)
    a = ap.parse_args()

    fonts_out = os.path.join(a.out, "fonts")
    os.makedirs(fonts_out, exist_ok=True)
    text = game_characters(a.texts)

    first, full = [], []
    for font in a.fonts:
        base = os.path.basename(font)
        stem = os.path.splitext(base)[0]
        if "Icons" in base:
            # The icon face is small and read by code point: it comes whole, first.
            copy_if_changed(font, os.path.join(fonts_out, base))
            first.append({"file": "fonts/" + base, "as": base})
            continue
        cut = stem + ".first.ttf"
        subset(font, os.path.join(fonts_out, cut), text)
        first.append({"file": "fonts/" + cut, "as": base})
        copy_if_changed(font, os.path.join(fonts_out, base))
        full.append({"file": "fonts/" + base, "as": base})

    for name in os.listdir(a.page):
        src = os.path.join(a.page, name)
        if os.path.isfile(src):
            shutil.copyfile(src, os.path.join(a.out, name))

    for size in (192, 512):
        write_icon(os.path.join(a.out, f"icon-{size}.png"), size)

    def sized(entries):
        return [dict(e, size=os.path.getsize(os.path.join(a.out, e["file"]))) for e in entries]

    manifest = {
        "wasm": {"file": "tessera.wasm", "size": os.path.getsize(os.path.join(a.out, "tessera.wasm"))},
        "script": {"file": "tessera.js", "size": os.path.getsize(os.path.join(a.out, "tessera.js"))},
        "firstFonts": sized(first),
        "fullFonts": sized(full),
        "characters": len(text),
    }
    with open(os.path.join(a.out, "files.json"), "w") as f:
        json.dump(manifest, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
