"""The lists of Quillora's pictures and of their sets, assets/pictures.csv and
assets/picture-sets.csv, and where the program letters words on them,
assets/lettering-lines.csv, which the build reads too."""
import collections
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


Line = collections.namedtuple("Line", "centre baseline size width track colour")


@functools.cache
def _lines():
    return {(row["layout"], row["line"]): Line(*(float(row[column]) for column in Line._fields[:-1]), row["colour"])
            for row in _rows("lettering-lines.csv")}


def lettering_line(list_name, line):
    """Where a line of words (title, first, second or header) goes on the pictures of an
    image list, in their own units."""
    layout = next(row["lettering"] for row in _rows("picture-sets.csv") if row["list"] == list_name)
    return _lines()[(layout, line)]
