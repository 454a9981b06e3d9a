"""The lists of Quillora's pictures and of their sets, assets/pictures.csv and
assets/picture-sets.csv, which the build reads too."""
import csv
import functools
import os

ASSETS = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def _rows(name):
    """The rows of a CSV file in assets/ by their column names, leaving out its # comments."""
    with open(os.path.join(ASSETS, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


@functools.cache
def _sizes():
    return {row["list"]: (int(row["width"]), int(row["height"])) for row in _rows("picture-sets.csv")}


def picture_size(list_name):
    """The size, (width, height) in pixels, of the pictures of an image list (or "icon")."""
    return _sizes()[list_name]


def picture_files():
    """Each picture's file below assets/, by (image list, key)."""
    return {(row["list"], row["key"]): row["file"] for row in _rows("pictures.csv")}
