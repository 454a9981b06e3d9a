#!/usr/bin/python3
"""Draws every picture of Quillora, the tarot cards, the sign emblems and the icon, as SVG
files under the names assets/pictures.csv gives them.

Run from anywhere:  python3 assets/tools/make_art.py [--check] [FOLDER]
It needs Python's standard library and the DejaVu fonts (Debian: fonts-dejavu-core and
fonts-dejavu-extra), whose outlines give the art its few letters and symbols. The SVG
files under assets/ are its output and are committed as they are, so building the program
never needs Python. The drawing is the package art/ beside this file.
"""
import argparse
import os
import sys

import art


def holds(file_name, document):
    try:
        with open(file_name, "rb") as f:
            return f.read() == document.encode("utf-8")
    except FileNotFoundError:
        return False


def main():
    parser = argparse.ArgumentParser(description="Draws every picture of Quillora as SVG.")
    parser.add_argument("folder", nargs="?", default=art.catalog.ASSETS,
                        help="where the pictures go, below the paths pictures.csv names (default: assets/)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail unless the folder holds every picture as drawn")
    arguments = parser.parse_args()
    folder = arguments.folder
    documents = art.draw()
    if arguments.check:
        differing = sorted(file for file, document in documents.items()
                           if not holds(os.path.join(folder, file), document))
        if differing:
            sys.exit(f"drawn otherwise than {folder} holds them: {', '.join(differing)}")
        return
    for file, document in documents.items():
        target = os.path.join(folder, file)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(document)
    largest = max(len(document) for document in documents.values())
    print(f"wrote {len(documents)} pictures, largest {largest} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
