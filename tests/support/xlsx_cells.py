# Lists the cells of a workbook's first sheet as an outside reader
# (python3-openpyxl) takes them: "A1<TAB>str|num<TAB>value<TAB>number format"
# per cell with a value, numbers in their shortest form. Exit 3 when openpyxl
# is missing.
import sys

try:
    import openpyxl
except ImportError:
    print("openpyxl is not installed for", sys.executable, "(Debian package python3-openpyxl)")
    sys.exit(3)

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        if isinstance(cell.value, (int, float)):
            v = cell.value
            text = str(int(v)) if float(v).is_integer() else repr(float(v))
            print(f"{cell.coordinate}\tnum\t{text}\t{cell.number_format}")
        else:
            print(f"{cell.coordinate}\tstr\t{cell.value}\t{cell.number_format}")
