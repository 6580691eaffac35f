#!/usr/bin/env python3
"""Lays out the browser page beside the compiled game: the page files, and the fonts in two
tiers. The first tier is what the first screens need: the text and title faces cut down to the
characters the game's own texts use (every non-ASCII character in its sources, plus printable
ASCII and common punctuation), and the whole icon face. The second tier is the full text and
title faces, which the page fetches once the game runs, so any name a player types or a friend
sends is drawn in full.

Writes files.json with each file's size, which the loading screen turns into its progress, and
the build's content hash; fills the offline copy's list (sw.js) with every file and its hash;
and writes a gzip and a Brotli copy beside each large file, for servers that send them to a
browser that accepts them (the README says how).

Runs gzip and brotli (Debian's packages of those names)."""
import argparse
import hashlib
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


def write_icon(path, size, art=16.0):
    """The icon at `size` pixels, its 16 cells spanning `art` cells of the icon's width (more
    than 16 leaves a margin of ground round the mosaic)."""
    cell = size / art
    margin = (art - 16.0) / 2.0
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            ux, uy = x / cell - margin, y / cell - margin
            if not (0 <= ux < 16 and 0 <= uy < 16):
                row += bytes(COLOURS["."])
                continue
            gx, gy = int(ux), int(uy)
            # A thin gap between the tiles, so it reads as a mosaic.
            fx, fy = (ux - gx) * cell, (uy - gy) * cell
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


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


# Files at least this big get compressed copies beside them.
COMPRESS_FROM = 8 * 1024


def compress_beside(path):
    """path.gz and path.br, made again only when the file is newer than them."""
    for suffix, command in ((".gz", ["gzip", "-9", "-n", "-k", "-f", path]),
                            (".br", ["brotli", "-q", "11", "-k", "-f", path])):
        out = path + suffix
        if os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(path):
            continue
        subprocess.run(command, check=True)


def copy_if_same_or_new(src, dst):
    """A copy that keeps the old file's time when nothing changed, so its compressed copies
    stay."""
    with open(src, "rb") as f:
        data = f.read()
    if os.path.exists(dst):
        with open(dst, "rb") as f:
            if f.read() == data:
                return
    with open(dst, "wb") as f:
        f.write(data)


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
        if os.path.isfile(src) and name != "sw.js":
            copy_if_same_or_new(src, os.path.join(a.out, name))

    for size in (192, 512):
        write_icon(os.path.join(a.out, f"icon-{size}.png"), size)
        # A launcher may cut a maskable icon down to the circle of 80% of its width: the mosaic
        # (12 cells a side inside its 16) sits in that circle on a wider ground.
        write_icon(os.path.join(a.out, f"icon-maskable-{size}.png"), size, art=16.0 * 0.75 / 0.56)

    def sized(entries):
        return [dict(e, size=os.path.getsize(os.path.join(a.out, e["file"]))) for e in entries]

    manifest = {
        "wasm": {"file": "tessera.wasm", "size": os.path.getsize(os.path.join(a.out, "tessera.wasm"))},
        "script": {"file": "tessera.js", "size": os.path.getsize(os.path.join(a.out, "tessera.js"))},
        "firstFonts": sized(first),
        "fullFonts": sized(full),
        "characters": len(text),
        # What the first faces hold, so the page can tell whether a stored name needs more.
        "text": text,
    }
    # The site as the offline copy keeps it. The build's hash covers every file's content, so
    # any change to any of them is a new build.
    site = ["index.html", "page.js", "page.css", "manifest.webmanifest", "tessera.js",
            "tessera.wasm"] + [e["file"] for e in first + full]
    site += [f"icon-{size}.png" for size in (192, 512)]
    site += [f"icon-maskable-{size}.png" for size in (192, 512)]
    hashes = {name: sha256(os.path.join(a.out, name)) for name in site}
    manifest["build"] = hashlib.sha256(
        "".join(f"{n} {h}\n" for n, h in sorted(hashes.items())).encode()).hexdigest()[:16]
    with open(os.path.join(a.out, "files.json"), "w") as f:
        json.dump(manifest, f, indent=1)
    hashes["files.json"] = sha256(os.path.join(a.out, "files.json"))
    files = [{"url": "./", "sha256": hashes["index.html"]}]
    files += [{"url": name, "sha256": hashes[name]} for name in site + ["files.json"]]
    with open(os.path.join(a.page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@BUILD@", manifest["build"]).replace(
        "@FILES@", json.dumps(files, indent=1))
    with open(os.path.join(a.out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    for name in site + ["files.json", "sw.js"]:
        path = os.path.join(a.out, name)
        if os.path.getsize(path) >= COMPRESS_FROM:
            compress_beside(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
