#include "report/template_file.h"

#include <algorithm>
#include <cmath>

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel::report {

namespace {

TemplateLine SplitTemplateLine(std::string line) {
  const std::vector<std::string> f = SplitFields(line, ",", kTemplateReadFields);
  TemplateLine out{};
  for (int c = 1; c <= kTemplateReadFields; ++c) out[static_cast<size_t>(c)] = f[static_cast<size_t>(c)];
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
  auto lines = ReadTextLines(path);
  if (!lines) return std::nullopt;
  std::vector<TemplateLine> out;
  for (const std::string& line : *lines) {
    if (static_cast<int>(out.size()) >= kTemplateMaxLines) break;
    out.push_back(SplitTemplateLine(line));
  }
  return out;
}

std::optional<TemplateHeader> ReadTemplateHeader(const std::string& path) {
  auto content = ReadTextFile(path);
  if (!content) return std::nullopt;
  const std::vector<std::string> lines = SplitLines(*content);
  if (lines.empty()) return std::nullopt;
  const TemplateLine f = SplitTemplateLine(lines.front());
  return TemplateHeader{f[2], f[4]};
}

bool ReadTemplateIntoGrid(const std::string& path, TemplateCells& grid) {
  const auto lines = ReadTemplateLines(path);
  if (!lines) return false;
  for (size_t i = 0; i < lines->size(); ++i) {
    for (int c = 1; c <= kTemplateReadFields; ++c) {
      grid(static_cast<int>(i) + 1, c) = (*lines)[i][static_cast<size_t>(c)];
    }
  }
  return true;
}

bool ReadStartTemplate(const std::vector<std::string>& folders, const std::string& templateExt, std::string& name,
                       TemplateCells& grid) {
  const std::string defaultName = "Default." + templateExt;
  if (name.empty()) name = defaultName;
  auto read = [&](const std::string& file) {
    grid.Clear();
    // A name from the settings file is looked up only as a file of the folders.
    if (!IsPlainFileName(file)) return false;
    for (const std::string& folder : folders) {
      const auto path = FindFile(folder, file);
      if (path && ReadTemplateIntoGrid(*path, grid)) return true;
    }
    return false;
  };
  const std::string first = folders.empty() ? std::string() : folders.front();
  if (read(name)) return true;
  if (name != defaultName) {
    platform().MsgBox("印刷テンプレートファイル(" + first + name + ")が見つかりません．既定の印刷テンプレートファイル(" +
                          defaultName + ")を使います．",
                      vbExclamation, kTemplateCheckTitle);
    name = defaultName;
    if (read(name)) return true;
  }
  platform().MsgBox("印刷テンプレートファイル(" + first + name + ")が見つかりません", vbCritical, kTemplateCheckTitle);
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
  if (!ReadTemplateIntoGrid(TemplateFolder(ctx.WorkPath) + fileName, grid)) return false;
  st.TemplateGrid = grid;
  st.ReportSettings.TemplateName = fileName;
  ApplyTemplateGrid(st.TemplateGrid, shape, st.ReportSettings, st.ReportSections);
  return true;
}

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
      for (char ch : grid(l, c)) {
        if (ch == ',') {
          text += "，";
        } else if (ch != '\r' && ch != '\n') {
          text += ch;
        }
      }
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
