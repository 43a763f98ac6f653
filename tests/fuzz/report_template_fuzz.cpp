// Report template files of every template shape the suite has: the shaft's
// Template/<name>.ZSJ, the cam's .ZSC, the gear's .ZSG, the belt's .ZSB, the
// linkage's .ZSL, the GD²'s .ZSQ and the shaft power's .ZSP. The same bytes
// go through each: the list of a calculator's templates, the choice of one
// into the template grid and the report settings, and the file written back
// from the grid.
//
// Holds: a template is listed exactly when its first line names the
// calculator; choosing it fills the grid, the title, the flags 0 or 1 and
// the widths within the width boxes' range, or is refused with one message
// naming the file and leaves the grid, the title and the section table as
// they were; the grid written as the calculator's shape and read again gives
// the same cells on every line the shape writes (a comma in a cell, which
// only a quoted cell brings in, as the "，" the writer puts for it; as CP932
// keeps them, or whole where the file took the suite's own form).
#include <vector>

#include "belt/outputs/belt_report_profile.h"
#include "cam/report/cam_report.h"
#include "common/program_state.h"
#include "gd2/outputs/gd2_report_profile.h"
#include "gear/outputs/gear_report.h"
#include "linkage/outputs/linkage_report_profile.h"
#include "power/outputs/power_report_profile.h"
#include "report/template_file.h"
#include "report/two_section_report.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct TemplateKind {
  std::string Ext;
  zel::report::TemplateShape Shape;
};

// A cell as the template writer keeps it: its commas full-width, so that
// no reader splits it.
std::string AsWritten(std::string cell) {
  for (size_t at = cell.find(','); at != std::string::npos; at = cell.find(',', at)) cell.replace(at, 1, "，");
  return cell;
}

const std::vector<TemplateKind>& Kinds() {
  using namespace zel;
  static const std::vector<TemplateKind> kinds = {
      {"ZSJ", ShaftTemplateShape()},
      {"ZSC", cam::CamTemplateShape()},
      {"ZSG", report::TwoSectionLayout(gear::GearReportShape()).Shape},
      {"ZSB", report::TwoSectionLayout(BeltTwoSectionProfile()).Shape},
      {"ZSL", linkage::LinkTemplateLayout().Shape},
      {"ZSQ", gd2::Gd2TemplateLayout().Shape},
      {"ZSP", power::PowerTemplateLayout().Shape},
  };
  return kinds;
}

void CheckKind(const TemplateKind& kind, std::string_view bytes) {
  using namespace zel;
  using namespace zel::report;
  ProgramState st;
  st.StartUp.WorkPath = fuzz::Sandbox();
  st.Report.TemplateExt = kind.Ext;
  const std::string folder = fuzz::SandboxFolder("Template");
  const std::string name = "FUZZ." + kind.Ext;
  fuzz::PutFile(folder + name, bytes);

  const auto header = ReadTemplateHeader(folder + name);
  st.Report.ProgramId = header ? header->ProgramId : "ZEL8";
  const auto listed = ListTemplateFiles(ReportContextOf(st));
  ZEL_FUZZ_CHECK(listed.size() == (header ? 1u : 0u));
  if (header) ZEL_FUZZ_CHECK(listed[0].FileName == name && listed[0].Title == header->Title);

  const TemplateShape& shape = kind.Shape;
  for (int k = 1; k <= shape.Sections; ++k) st.Report.ReportSections.ColCount[static_cast<size_t>(k)] = 12;
  const TemplateCells gridBefore = st.Report.TemplateGrid;
  const ReportSectionTable sectionsBefore = st.Report.ReportSections;
  const size_t messagesBefore = fuzz::Fake().messages.size();
  const bool chosen = ChooseTemplate(ReportContextOf(st), shape, name);
  const TemplateCells& grid = st.Report.TemplateGrid;
  if (!chosen) {
    ZEL_FUZZ_CHECK(fuzz::Fake().messages.size() == messagesBefore + 1);
    ZEL_FUZZ_CHECK(fuzz::Fake().messages.back().prompt.find("出力テンプレートファイル（" + name + "）") == 0);
    ZEL_FUZZ_CHECK(grid.Cells == gridBefore.Cells);
    ZEL_FUZZ_CHECK(st.Report.ReportSections.ColWidth == sectionsBefore.ColWidth);
    ZEL_FUZZ_CHECK(st.Report.ReportSections.Hidden == sectionsBefore.Hidden);
    ZEL_FUZZ_CHECK(st.Report.ReportSettings.TemplateName.empty());
    return;
  }
  ZEL_FUZZ_CHECK(fuzz::Fake().messages.size() == messagesBefore);
  ZEL_FUZZ_CHECK(st.Report.ReportSettings.TemplateTitle == grid(1, 2));
  for (int h : st.Report.ReportSections.Hidden) ZEL_FUZZ_CHECK(h == 0 || h == 1);
  for (int k = 1; k <= shape.Sections; ++k) {
    for (int w : st.Report.ReportSections.ColWidth[static_cast<size_t>(k)]) ZEL_FUZZ_CHECK(w >= 0 && w <= 32767);
  }

  const std::string backPath = fuzz::SandboxFolder("back") + "BACK." + kind.Ext;
  ZEL_FUZZ_CHECK(WriteTemplateFile(backPath, grid, shape));
  TemplateCells back;
  ZEL_FUZZ_CHECK(ReadTemplateFile(backPath, shape, st.Report.ReportSections, back));
  // A grid CP932 cannot hold whole is written in the suite's own form and
  // comes back as it was; any other as CP932 would keep it.
  const bool own = fuzz::FormOfFile(backPath) == FileForm::Own;
  for (int l = 1; l <= shape.Lines; ++l) {
    const int fields = shape.ExactFields ? shape.Fields : TemplateCells::kFields - 1;
    for (int c = 1; c <= fields; ++c) {
      const std::string written = AsWritten(grid(l, c));
      ZEL_FUZZ_CHECK(back(l, c) == (own ? written : fuzz::AsExchanged(written)));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::FreshPlatform();
  for (const TemplateKind& kind : Kinds()) CheckKind(kind, zel::fuzz::Bytes(data, size));
  return 0;
}
