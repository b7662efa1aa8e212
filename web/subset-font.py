#!/usr/bin/env python3
"""Cuts a font down to printable ASCII and every other character found in the given source files.

Usage: subset-font.py FONT OUT SOURCE...
The texts a player reads live in the sources, so the characters there are all the game can draw.
"""
import os
import subprocess
import sys
import tempfile


def main():
    font, out, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sources:
        with open(path, encoding="utf-8", errors="ignore") as f:
            chars.update(c for c in f.read() if ord(c) >= 0xA0)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as text:
        text.write("".join(sorted(chars)))
    try:
        # The first face of a collection; hinting goes, since the game rasterises at many sizes.
        subprocess.run(["pyftsubset", font, "--font-number=0", "--text-file=" + text.name,
                        "--output-file=" + out, "--no-hinting", "--layout-features=*"], check=True)
    finally:
        os.unlink(text.name)
    print(f"font subset: {len(chars)} characters, {os.path.getsize(out)} bytes")


if __name__ == "__main__":
    main()
