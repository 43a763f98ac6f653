// Report template files (Template/<name>.ZSJ of the shaft calculator): the
// list of a calculator's templates, the choice of one into the template
// grid and the report settings, and the file written back from the grid.
//
// Holds: a template is listed exactly when its first line names the
// calculator; choosing it fills the grid, the title, the flags and widths
// within their ranges; the grid written as the calculator's shape and read
// again gives the same cells on every line the shape writes.
#include "common/program_state.h"
#include "report/template_file.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::report;
  ProgramState st;
  st.StartUp.WorkPath = fuzz::Sandbox();
  st.Report.TemplateExt = "ZSJ";
  const std::string folder = fuzz::SandboxFolder("Template");
  fuzz::PutFile(folder + "FUZZ.ZSJ", fuzz::Bytes(data, size));
  fuzz::FreshPlatform();

  const auto header = ReadTemplateHeader(folder + "FUZZ.ZSJ");
  st.Report.ProgramId = header ? header->ProgramId : "ZEL8JIKU";
  const auto listed = ListTemplateFiles(ReportContextOf(st));
  ZEL_FUZZ_CHECK(listed.size() == (header ? 1u : 0u));
  if (header) ZEL_FUZZ_CHECK(listed[0].FileName == "FUZZ.ZSJ" && listed[0].Title == header->Title);

  const TemplateShape shape = ShaftTemplateShape();
  for (int k = 1; k <= shape.Sections; ++k) st.Report.ReportSections.ColCount[static_cast<size_t>(k)] = 12;
  ZEL_FUZZ_CHECK(ChooseTemplate(ReportContextOf(st), shape, "FUZZ.ZSJ"));
  const TemplateCells& grid = st.Report.TemplateGrid;
  ZEL_FUZZ_CHECK(st.Report.ReportSettings.TemplateTitle == grid(1, 2));
  for (int w : st.Report.ReportSections.Hidden) ZEL_FUZZ_CHECK(w >= -32768 && w <= 32767);

  const std::string backPath = fuzz::SandboxFolder("back") + "BACK.ZSJ";
  ZEL_FUZZ_CHECK(WriteTemplateFile(backPath, grid, shape));
  TemplateCells back;
  ZEL_FUZZ_CHECK(ReadTemplateIntoGrid(backPath, back));
  for (int l = 1; l <= shape.Lines; ++l) {
    for (int c = 1; c < TemplateCells::kFields; ++c) ZEL_FUZZ_CHECK(back(l, c) == grid(l, c));
  }
  ZEL_FUZZ_CHECK(fuzz::Fake().messages.empty());
  return 0;
}
