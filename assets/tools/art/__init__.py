"""Every picture of Quillora: the tarot cards, the sign emblems and the icon.

The output uses only what Qt's SVG renderer understands: paths, basic shapes, polylines,
groups, transforms and linear/radial gradients. The pictures carry no words; the program
letters them in the language spoken (assets/Lettering.cpp).
"""
import sys

from . import aces, catalog, courts, icon, majors, signs


def draw():
    """Every picture as an SVG document, by its file below assets/ as pictures.csv names it."""
    files = catalog.picture_files()
    documents = {}
    for part in (majors, courts, aces, signs, icon):
        for picture, document in part.pictures().items():
            if picture not in files:
                sys.exit(f"pictures.csv does not list the picture {picture}")
            documents[files[picture]] = document
    missing = set(files.values()) - set(documents)
    if missing:
        sys.exit(f"pictures.csv names pictures this generator does not draw: {sorted(missing)}")
    return documents
