# Reads HTML pages as a browser does: each page in the encoding its bytes
# declare (a UTF-8 byte-order mark first, else the charset of a <meta> in
# its first 1024 bytes, Shift_JIS as CP932, else CP932 as a Japanese
# browser takes an undeclared page, or the encoding a first argument
# "--undeclared=<encoding>" names), the SRC of each <IMG> taken from the
# parsed markup (character references resolved), a backslash taken for a
# slash as in a file or web URL, and the link joined to the page's own file
# URL. Prints, one line each in UTF-8:
#   PAGE <number of the page, from 0>
#   CHARSET <the encoding the page was read in>
#   LINK <the local path the link reaches>
#   TEXT <a line of the page as read, character references resolved>
import html
import pathlib
import re
import sys
import urllib.parse
import urllib.request
from html.parser import HTMLParser

sys.stdout.reconfigure(encoding="utf-8", errors="backslashreplace")

SHIFT_JIS_LABELS = {"shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji", "csshiftjis", "windows-31j", "ms932"}
UTF8_LABELS = {"utf-8", "utf8", "unicode-1-1-utf-8"}


def encoding_of(data, undeclared):
    if data.startswith(b"\xef\xbb\xbf"):
        return "utf-8-sig"
    for meta in re.finditer(rb"<meta[^>]*>", data[:1024], re.IGNORECASE):
        declared = re.search(rb"charset\s*=\s*[\"']?\s*([A-Za-z0-9_.:-]+)", meta.group(0), re.IGNORECASE)
        if declared:
            label = declared.group(1).decode("ascii").lower()
            if label in UTF8_LABELS:
                return "utf-8"
            if label in SHIFT_JIS_LABELS:
                return "cp932"
            return label
    return undeclared


class Pictures(HTMLParser):
    def __init__(self):
        super().__init__()
        self.sources = []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.sources += [value or "" for name, value in attrs if name == "src"]


pages = sys.argv[1:]
undeclared = "cp932"
if pages and pages[0].startswith("--undeclared="):
    undeclared = pages.pop(0)[len("--undeclared="):]

for number, page in enumerate(pages):
    print("PAGE", number)
    data = pathlib.Path(page).read_bytes()
    encoding = encoding_of(data, undeclared)
    print("CHARSET", encoding)
    text = data.decode(encoding, errors="replace")
    parser = Pictures()
    parser.feed(text)
    parser.close()
    base = pathlib.Path(page).resolve().as_uri()
    for source in parser.sources:
        url = urllib.parse.urljoin(base, source.replace("\\", "/"))
        print("LINK", urllib.request.url2pathname(urllib.parse.urlsplit(url).path))
    for line in text.splitlines():
        print("TEXT", html.unescape(line))
