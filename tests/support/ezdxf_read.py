# Reads a DXF file as an outside reader does (Debian's python3-ezdxf), audits
# it and lists what it holds, one line each, in UTF-8:
#   ENCODING <codec>
#   ENTITY <type> TAB <layer> TAB <text of a TEXT, else empty>
#   AUDIT <error or fix>
# Exit 0 when it was read and the audit found nothing, 1 when the audit found
# something, 2 when the file could not be read, 3 when ezdxf is missing.
import sys

sys.stdout.reconfigure(encoding="utf-8", errors="backslashreplace")
try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed for", sys.executable)
    sys.exit(3)

try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as error:  # the reader's own refusal is the finding
    print("READ", type(error).__name__, error)
    sys.exit(2)

auditor = doc.audit()
print("ENCODING", doc.encoding)
for entity in doc.modelspace():
    text = entity.dxf.text if entity.dxftype() == "TEXT" else ""
    print("ENTITY " + entity.dxftype(), entity.dxf.layer, text, sep="\t")
for entry in list(auditor.errors) + list(auditor.fixes):
    print("AUDIT", entry.code, entry.message)
sys.exit(1 if auditor.has_errors or auditor.has_fixes else 0)
