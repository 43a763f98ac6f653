#include "belt/core/belt_kinds.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/table_fields.h"
#include "common/textio.h"

namespace zel {

namespace {

// Full-width katakana of U+FF66 … U+FF9D, in order.
constexpr char16_t kKana[] = {
    0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2,
    0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9,
    0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE,
    0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6,
    0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3};

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + static_cast<size_t>(len) > s.size()) len = 1;
    char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

char32_t WideOf(char32_t cp) {
  if (cp == 0x20) return 0x3000;
  if (cp >= 0x21 && cp <= 0x7E) return cp + 0xFEE0;
  switch (cp) {
    case 0xFF61: return 0x3002;
    case 0xFF62: return 0x300C;
    case 0xFF63: return 0x300D;
    case 0xFF64: return 0x3001;
    case 0xFF65: return 0x30FB;
    case 0xFF9E: return 0x309B;
    case 0xFF9F: return 0x309C;
    default: break;
  }
  if (cp >= 0xFF66 && cp <= 0xFF9D) return kKana[cp - 0xFF66];
  return cp;
}

// The kana a voiced (゛) or semi-voiced (゜) mark turns `kana` into; 0 when
// it takes none.
char32_t Voiced(char32_t kana, bool semi) {
  if (!semi) {
    if (kana == 0x30A6) return 0x30F4;
    if ((kana >= 0x30AB && kana <= 0x30C1 && (kana - 0x30AB) % 2 == 0) ||
        kana == 0x30C4 || kana == 0x30C6 || kana == 0x30C8)
      return kana + 1;
  }
  if (kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0) return kana + (semi ? 2 : 1);
  return 0;
}

}  // namespace

std::string ToFullWidth(std::string_view utf8) {
  const std::vector<char32_t> in = Decode(utf8);
  std::vector<char32_t> wide;
  for (size_t i = 0; i < in.size(); ++i) {
    const char32_t w = WideOf(in[i]);
    const bool halfKana = in[i] >= 0xFF66 && in[i] <= 0xFF9D;
    if (halfKana && i + 1 < in.size() && (in[i + 1] == 0xFF9E || in[i + 1] == 0xFF9F)) {
      if (const char32_t joined = Voiced(w, in[i + 1] == 0xFF9F)) {
        wide.push_back(joined);
        ++i;
        continue;
      }
    }
    wide.push_back(w);
  }
  std::string out;
  for (char32_t cp : wide) AppendUtf8(out, cp);
  return out;
}

namespace {

// A kind is a name, a pitch above 0 and a correction. The classic reader
// took a table without its heading line as well: the first line is a kind
// when it reads as one.
const TableLayout& BeltLayout() {
  static const TableLayout layout{.Headings = {{"名称,ピッチ(mm),補正値(mm)"}},
                                  .HeadingMayBeRow = true,
                                  .Fields = {TableField::Name(), TableField::Number(0), TableField::Number()}};
  return layout;
}

}  // namespace

void ParseBeltKinds(std::string_view content, BeltModel& m, TableNotes* notes) {
  const std::vector<TableRow> kinds = TableRows(SplitLines(content), BeltLayout(), kBeltKindMax, notes);
  size_t k = 0;
  for (; k < kinds.size(); ++k) {
    m.BeltKindName[k] = ToFullWidth(kinds[k].Text(1));
    m.BeltKindPitch[k] = kinds[k].Number(2);
    m.BeltKindCorr[k] = kinds[k].Number(3);
  }
  m.BeltKindName[k] = kFlatBeltName;
  m.BeltKindPitch[k] = 0;
  m.BeltKindCorr[k] = 0;
  m.BeltKindCount = static_cast<std::int16_t>(k);
}

int StoredKindIndex(int listIndex, int kindCount) {
  if (listIndex < 0) return -1;
  if (listIndex == kindCount) return kStoredFlatBelt;
  return listIndex < kStoredFlatBelt ? listIndex : listIndex + 1;
}

std::optional<int> ListKindIndex(int stored, int kindCount) {
  if (stored == -1) return -1;
  if (stored < -1) return std::nullopt;
  if (stored == kStoredFlatBelt) return kindCount;
  const int list = stored < kStoredFlatBelt ? stored : stored - 1;
  if (list >= kindCount) return std::nullopt;
  return list;
}

bool ReadBeltKinds(const std::string& workPath, BeltModel& m, TableNotes* notes) {
  m.BeltKindCount = 0;
  const bool read = ReadTableWith(FindFile(workPath, kBeltTableName), notes, [&m](const std::string& content, TableNotes* n) {
                      ParseBeltKinds(content, m, n);
                      return true;
                    }).has_value();
  return read && m.BeltKindCount > 0;
}

}  // namespace zel
