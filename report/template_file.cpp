#include "report/template_file.h"

#include <algorithm>
#include <cmath>

#include "common/files.h"
#include "common/format.h"
#include "common/report_look.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel::report {

namespace {

// The fields of a template line by the CSV rule the data tables are read
// by (a quoted cell whole, "" in it a quote), from field 1: a template is
// as often saved from a spreadsheet as typed.
std::vector<std::string> TemplateLineFields(std::string_view line) {
  std::vector<std::string> fields = TableLineFields(line);
  fields.insert(fields.begin(), std::string());
  return fields;
}

// Fields 1..15 of a line's fields (element 0 unused); missing ones empty.
TemplateLine GridLine(const std::vector<std::string>& fields) {
  TemplateLine out{};
  for (size_t c = 1; c < fields.size() && c <= static_cast<size_t>(kTemplateReadFields); ++c) out[c] = fields[c];
  return out;
}

// The lines of a template file, each as all its fields from field 1; at
// most the grid's lines. Nothing when the file cannot be read.
std::optional<std::vector<std::vector<std::string>>> ReadTemplateFields(const std::string& path) {
  auto lines = ReadTextLines(path);
  if (!lines) return std::nullopt;
  std::vector<std::vector<std::string>> out;
  for (const std::string& line : *lines) {
    if (static_cast<int>(out.size()) >= kTemplateMaxLines) break;
    out.push_back(TemplateLineFields(line));
  }
  return out;
}

}  // namespace

TemplateShape PlainTemplateShape(int lines, int fields, int sections) {
  TemplateShape s;
  s.Lines = lines;
  s.Fields = fields;
  s.Sections = sections;
  for (int k = 1; k <= sections && k < static_cast<int>(s.WidthLine.size()); ++k) {
    s.WidthLine[static_cast<size_t>(k)] = 2 * k + 1;
  }
  return s;
}

int TemplateWhole(std::string_view cell) {
  const double v = Val(cell);
  if (!std::isfinite(v)) return 0;
  const double r = std::nearbyint(v);  // the default rounding mode: halves to even
  if (r > 32767) return 32767;
  if (r < -32768) return -32768;
  return static_cast<int>(r);
}

std::string TemplateFolder(const std::string& workPath) { return WithSlash(workPath) + "Template/"; }

std::optional<std::vector<TemplateLine>> ReadTemplateLines(const std::string& path) {
  const auto lines = ReadTemplateFields(path);
  if (!lines) return std::nullopt;
  std::vector<TemplateLine> out;
  for (const std::vector<std::string>& fields : *lines) out.push_back(GridLine(fields));
  return out;
}

std::optional<TemplateHeader> ReadTemplateHeader(const std::string& path) {
  auto content = ReadTextFile(path);
  if (!content) return std::nullopt;
  const std::vector<std::string> lines = SplitLines(*content);
  if (lines.empty()) return std::nullopt;
  const TemplateLine f = GridLine(TemplateLineFields(lines.front()));
  return TemplateHeader{f[2], f[4]};
}

namespace {

// What a flag's check box holds.
constexpr NumberRange kFlagRange{0, 1, true};

// The last line the shape reads: a file that ends before it would leave
// its flags or widths to whatever template was read before.
int LastLineRead(const TemplateShape& shape) {
  int last = 1;  // the title
  for (int k = 1; k <= shape.Sections && k < static_cast<int>(shape.WidthLine.size()); ++k) {
    last = std::max(last, shape.WidthLine[static_cast<size_t>(k)]);
  }
  for (const int line : shape.FlagLine) last = std::max(last, line);
  return std::min(last, kTemplateMaxLines);
}

// The first cell of `line` (from 1) that the shape applies and that is not
// what its box holds, or a number past the values the line holds, as
// TemplateFault's sentence; empty when there is none. `fields` are all the
// line's fields from field 1.
std::string CellFault(const std::vector<std::string>& fields, int line, const TemplateShape& shape,
                      const ReportSectionTable& sections) {
  const auto cell = [&fields](size_t field) { return field < fields.size() ? TrimBlanks(fields[field]) : std::string(); };
  const auto why = [&cell](int field, const NumberRange& range) -> std::string {
    const std::string item = cell(static_cast<size_t>(field));
    if (item.empty()) return {};  // a blank flag or width is 0
    const auto v = ParseNumberText(item);
    if (v && range.Holds(*v)) return {};
    return std::to_string(field) + "番目の項目は" + range.Text() + "か空欄です（" + CitedText(item) + "）";
  };
  // A number after the line's values is one a comma split off a value
  // ("1,450" written without quotes) or one typed beyond the columns: the
  // report would print without it.
  const auto tooMany = [&fields, &cell](int values) -> std::string {
    for (size_t field = static_cast<size_t>(values) + 2; field < fields.size(); ++field) {
      const std::string item = cell(field);
      if (!ParseNumberText(item)) continue;  // a note of the author's, written back as read
      return "この行の値は" + std::to_string(values) + "個までです（" + std::to_string(field) + "番目の項目に" +
             CitedText(item) + "）";
    }
    return {};
  };
  for (size_t f = 1; f < shape.FlagLine.size(); ++f) {
    if (shape.FlagLine[f] != line) continue;
    if (std::string w = why(2, kFlagRange); !w.empty()) return w;
    return tooMany(1);
  }
  for (int k = 1; k <= shape.Sections && k < static_cast<int>(shape.WidthLine.size()); ++k) {
    if (shape.WidthLine[static_cast<size_t>(k)] != line) continue;
    const int count = std::min(sections.ColCount[static_cast<size_t>(k)],
                               std::min(TemplateCells::kFields - 2, ReportSectionTable::kColumns - 1));
    for (int c = 1; c <= count; ++c) {
      if (std::string w = why(c + 1, report_look::kColumnWidthRange); !w.empty()) return w;
    }
    return tooMany(std::max(count, 0));
  }
  return {};
}

}  // namespace

bool ReadTemplateFile(const std::string& path, const TemplateShape& shape, const ReportSectionTable& sections,
                      TemplateCells& grid, TemplateFault* fault) {
  if (fault) *fault = {};
  const auto lines = ReadTemplateFields(path);
  if (!lines) return false;
  for (size_t i = 0; i < lines->size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    std::string why = CellFault((*lines)[i], line, shape, sections);
    if (why.empty()) continue;
    if (fault) *fault = {line, std::move(why)};
    return false;
  }
  if (static_cast<int>(lines->size()) < LastLineRead(shape)) {
    if (fault) *fault = {static_cast<int>(lines->size()) + 1, {}, true};
    return false;
  }
  for (size_t i = 0; i < lines->size(); ++i) {
    const TemplateLine cells = GridLine((*lines)[i]);
    for (int c = 1; c <= kTemplateReadFields; ++c) grid(static_cast<int>(i) + 1, c) = cells[static_cast<size_t>(c)];
  }
  return true;
}

std::string TemplateFaultText(const std::string& fileName, const TemplateFault& fault) {
  std::string text = "出力テンプレートファイル（" + fileName + "）";
  if (fault.Line <= 0) return text + "が読み込めません．";
  if (fault.Missing) return text + "の" + std::to_string(fault.Line) + "行目から後がありません．";
  text += "の" + std::to_string(fault.Line) + "行目が読み込めません．";
  return fault.Why.empty() ? text : text + fault.Why + "．";
}

bool ReadStartTemplate(const std::vector<std::string>& folders, const std::string& templateExt, std::string& name,
                       const TemplateShape& shape, const ReportSectionTable& sections, TemplateCells& grid) {
  const std::string defaultName = "Default." + templateExt;
  if (name.empty()) name = defaultName;
  // A file that is there but not read whole, named by its line.
  std::optional<TemplateFault> damaged;
  auto read = [&](const std::string& file) {
    grid.Clear();
    damaged.reset();
    // A name from the settings file is looked up only as a file of the folders.
    if (!IsPlainFileName(file)) return false;
    for (const std::string& folder : folders) {
      const auto path = FindFile(folder, file);
      if (!path) continue;
      TemplateFault fault;
      if (ReadTemplateFile(*path, shape, sections, grid, &fault)) return true;
      if (fault.Line > 0 && !damaged) damaged = fault;
    }
    return false;
  };
  const std::string first = folders.empty() ? std::string() : folders.front();
  const auto notRead = [&](const std::string& file) {
    return damaged ? TemplateFaultText(file, *damaged)
                   : "印刷テンプレートファイル(" + first + file + ")が見つかりません";
  };
  if (read(name)) return true;
  if (name != defaultName) {
    platform().MsgBox(notRead(name) + (damaged ? "" : "．") + "既定の印刷テンプレートファイル(" + defaultName +
                          ")を使います．",
                      vbExclamation, kTemplateCheckTitle);
    name = defaultName;
    if (read(name)) return true;
  }
  platform().MsgBox(notRead(name), vbCritical, kTemplateCheckTitle);
  return false;
}

void ApplyTemplateGrid(const TemplateCells& grid, const TemplateShape& shape,
                       ReportSettingsRecord& settings, ReportSectionTable& sections) {
  settings.TemplateTitle = grid(1, 2);
  for (size_t f = 1; f < shape.FlagLine.size(); ++f) {
    if (shape.FlagLine[f] > 0) sections.Hidden[f] = TemplateWhole(grid(shape.FlagLine[f], 2));
  }
  for (int k = 1; k <= shape.Sections; ++k) {
    const int line = shape.WidthLine[static_cast<size_t>(k)];
    const int count = sections.ColCount[static_cast<size_t>(k)];
    for (int c = 1; c <= count && c + 1 < TemplateCells::kFields && c < ReportSectionTable::kColumns; ++c) {
      sections.ColWidth[static_cast<size_t>(k)][static_cast<size_t>(c)] = TemplateWhole(grid(line, c + 1));
    }
  }
}

std::vector<TemplateEntry> ListTemplateFiles(const std::string& workPath, const std::string& templateExt,
                                             const std::string& programId) {
  std::vector<TemplateEntry> out;
  const std::string folder = TemplateFolder(workPath);
  const std::string suffix = "." + UpperAscii(templateExt);
  for (const std::string& name : ListFiles(folder)) {
    if (name.size() <= suffix.size() || UpperAscii(name.substr(name.size() - suffix.size())) != suffix) continue;
    const auto header = ReadTemplateHeader(folder + name);
    if (!header || header->ProgramId != programId) continue;
    out.push_back({name, header->Title});
  }
  return out;
}

std::vector<TemplateEntry> ListTemplateFiles(const ReportContext& ctx) {
  return ListTemplateFiles(ctx.WorkPath, ctx.Report.TemplateExt, ctx.Report.ProgramId);
}

bool ChooseTemplate(const ReportContext& ctx, const TemplateShape& shape, const std::string& fileName) {
  if (!IsPlainFileName(fileName)) return false;
  ReportState& st = ctx.Report;
  TemplateCells grid = st.TemplateGrid;
  TemplateFault fault;
  if (!ReadTemplateFile(TemplateFolder(ctx.WorkPath) + fileName, shape, st.ReportSections, grid, &fault)) {
    platform().MsgBox(TemplateFaultText(fileName, fault), vbExclamation, kTemplateChoiceTitle);
    return false;
  }
  st.TemplateGrid = grid;
  st.ReportSettings.TemplateName = fileName;
  ApplyTemplateGrid(st.TemplateGrid, shape, st.ReportSettings, st.ReportSections);
  return true;
}

namespace {

// A cell as a template line holds it: a "," as "，" and no line break, so
// that a typed title cannot shift the fields after it; a cell holding a
// quote in quotes, its quotes doubled, so that the CSV rule reads it back
// as it was (not a quoted cell's text, nor a spreadsheet's ="…").
std::string TemplateCellText(const std::string& cell) {
  std::string text;
  for (char ch : cell) {
    if (ch == ',') {
      text += "，";
    } else if (ch != '\r' && ch != '\n') {
      text += ch;
    }
  }
  return ListFieldLine(text);
}

}  // namespace

std::string ComposeTemplateFile(const TemplateCells& grid, const TemplateShape& shape) {
  TextWriter w;
  const int lines = std::min(shape.Lines, kTemplateMaxLines);
  const int fields = std::min(shape.Fields, TemplateCells::kFields - 1);
  for (int l = 1; l <= lines; ++l) {
    // A line holds at least the shape's fields, and every filled cell: the
    // widest section of a calculator may need one field more than the shape
    // gives, and a width typed there must not be lost.
    int last = fields;
    for (int c = TemplateCells::kFields - 1; c > last && !shape.ExactFields; --c) {
      if (!grid(l, c).empty()) {
        last = c;
        break;
      }
    }
    std::string text;
    for (int c = 1; c <= last; ++c) {
      if (c > 1) text += ',';
      text += TemplateCellText(grid(l, c));
    }
    w.Line(text);
  }
  return w.Content();
}

bool WriteTemplateFile(const std::string& path, const TemplateCells& grid, const TemplateShape& shape) {
  const std::string content = ComposeTemplateFile(grid, shape);
  // A template CP932 holds stays CP932, as the shipped ones are; one whose
  // title or cells hold a character CP932 has not is written in the suite's
  // own form, which its reader takes as well, so that nothing is lost.
  return WriteFileAtomic(path, FileBytes(content, Cp932Holds(content) ? FileForm::Exchange : FileForm::Own));
}

}  // namespace zel::report
