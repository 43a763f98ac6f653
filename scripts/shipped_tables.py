"""What the table generators of scripts/ share: the shipped form of a table
(CP932, a CR LF after every line), the text of a number in it, and writing the tables into data/Default/
or, with --check on the command line, comparing the files there with them."""
import sys
from pathlib import Path

DEFAULT_FOLDER = Path(__file__).resolve().parent.parent / "data" / "Default"


def text(value):
    """A Decimal without an exponent and without trailing zeros."""
    return format(value.normalize(), "f")


def encode(lines):
    """The bytes of a table of these lines as the suite ships it."""
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def write_or_check(files):
    """files: file name -> bytes. Writes them, or with --check exits with a
    message naming each file that is missing or differs."""
    if "--check" not in sys.argv:
        for name, content in files.items():
            (DEFAULT_FOLDER / name).write_bytes(content)
        return
    stale = [name for name, content in files.items()
             if not (DEFAULT_FOLDER / name).is_file() or (DEFAULT_FOLDER / name).read_bytes() != content]
    if stale:
        sys.exit("out of date: " + ", ".join(stale))
