"""The one list of Quillora's pictures, assets/pictures.csv, which the build reads too."""
import csv
import os

ASSETS = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def _rows(name):
    """The rows of a CSV file in assets/ by their column names, leaving out its # comments."""
    with open(os.path.join(ASSETS, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


def picture_files():
    """Each picture's file below assets/, by (image list, key)."""
    return {(row["list"], row["key"]): row["file"] for row in _rows("pictures.csv")}
