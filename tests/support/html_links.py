# Follows the picture links of HTML pages as a browser does: each page is
# read in the charset its templates declare (Shift_JIS, as CP932), the SRC
# of each <IMG> taken from the parsed markup (character references
# resolved), a backslash taken for a slash as in a file or web URL, and
# the link joined to the page's own file URL. Prints, one line each in
# UTF-8:
#   PAGE <number of the page, from 0>
#   LINK <the local path the link reaches>
import pathlib
import sys
import urllib.parse
import urllib.request
from html.parser import HTMLParser

sys.stdout.reconfigure(encoding="utf-8", errors="backslashreplace")


class Pictures(HTMLParser):
    def __init__(self):
        super().__init__()
        self.sources = []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.sources += [value or "" for name, value in attrs if name == "src"]


for number, page in enumerate(sys.argv[1:]):
    print("PAGE", number)
    parser = Pictures()
    parser.feed(pathlib.Path(page).read_bytes().decode("cp932", errors="replace"))
    parser.close()
    base = pathlib.Path(page).resolve().as_uri()
    for source in parser.sources:
        url = urllib.parse.urljoin(base, source.replace("\\", "/"))
        print("LINK", urllib.request.url2pathname(urllib.parse.urlsplit(url).path))
