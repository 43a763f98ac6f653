# Reads DXF files as an outside reader does (Debian's python3-ezdxf), audits
# each and lists what it holds, one line each, in UTF-8:
#   FILE <number of the file, from 0>
#   ENCODING <codec>
#   ENTITY <type> TAB <layer> TAB <text of a TEXT, else empty>
#   AUDIT <error or fix>
#   STATUS <0 read with a clean audit, 1 audit findings, 2 not readable>
# One run reads every file named, so that the reader starts once. Exit 0
# when all were read with a clean audit, else the worst status; 3 when
# ezdxf is missing.
import sys

sys.stdout.reconfigure(encoding="utf-8", errors="backslashreplace")
try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("ezdxf is not installed for", sys.executable, "(Debian package python3-ezdxf)")
    sys.exit(3)


def read(path):
    try:
        # The plain reader first: a file it refuses is not readable.
        ezdxf.readfile(path)
        # Then as a CAD program takes the file: the escapes "\U+00AE" of
        # the characters its code page lacks turned back into them (layer
        # names included), with every repair the reader had to make listed.
        doc, recovered = recover.readfile(path)
    except Exception as error:  # the reader's own refusal is the finding
        print("READ", type(error).__name__, error)
        return 2
    auditor = doc.audit()
    print("ENCODING", doc.encoding)
    for entity in doc.modelspace():
        text = entity.dxf.text if entity.dxftype() == "TEXT" else ""
        print("ENTITY " + entity.dxftype(), entity.dxf.layer, text, sep="\t")
    findings = list(recovered.errors) + list(recovered.fixes) + list(auditor.errors) + list(auditor.fixes)
    for entry in findings:
        print("AUDIT", entry.code, entry.message)
    return 1 if findings else 0


worst = 0
for number, path in enumerate(sys.argv[1:]):
    print("FILE", number, flush=True)
    status = read(path)
    print("STATUS", status, flush=True)
    worst = max(worst, status)
sys.exit(worst)
