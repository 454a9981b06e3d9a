#!/usr/bin/python3
"""Draws every picture of Quillora, the tarot cards, the sign emblems and the icon, as SVG
files under the names assets/pictures.csv gives them.

Run from anywhere:  python3 assets/tools/make_art.py [FOLDER]
It needs Python's standard library and the DejaVu fonts (Debian: fonts-dejavu-core and
fonts-dejavu-extra), whose outlines give the art its few letters and symbols. The SVG
files under assets/ are its output and are committed as they are, so building the program
never needs Python. The drawing is the package art/ beside this file.
"""
import argparse
import os
import sys

import art


def main():
    parser = argparse.ArgumentParser(description="Draws every picture of Quillora as SVG.")
    parser.add_argument("folder", nargs="?", default=art.catalog.ASSETS,
                        help="where the pictures go, below the paths pictures.csv names (default: assets/)")
    folder = parser.parse_args().folder
    documents = art.draw()
    for file, document in documents.items():
        target = os.path.join(folder, file)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(document)
    largest = max(len(document) for document in documents.values())
    print(f"wrote {len(documents)} pictures, largest {largest} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
