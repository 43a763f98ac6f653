// The report hand-off files as the report designs read them: the cam
// calculators' template design (the tables of ZEL8DATA.TMP and the drawing
// of ZEL8IMG.TMP's records) and the shaft power calculator's design without
// picture (ZEL8DATA.TMP and the kind line of ZEL8IMG.TMP). The designs paint
// text, so this target runs under a QGuiApplication on the offscreen
// platform; it is the one target of the sanitized build with Qt in it.
//
// An input is one byte that picks the design (an even byte the cam's, an odd
// one the power's), the number of comment lines (the byte's next three bits)
// and the picture (bit 4: the drawing of the records, else the bitmap
// ZEL8IMG.BMP beside them), then the bytes of ZEL8DATA.TMP, a form feed, and
// the bytes of ZEL8IMG.TMP; without a form feed there is no picture file.
//
// Holds: a run ends with its pages or with ReportError, never with another
// failure; no more pages than the hand-off file has items and comment lines.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "cam/report/cam_report.h"
#include "common/startup.h"
#include "power/outputs/power_report_profile.h"
#include "report/fixed_list_report.h"
#include "report/picture_file.h"
#include "report/template_report.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The report settings of a first start.
zel::ReportSettingsRecord FirstStartSettings() {
  zel::ReportSettingsRecord rs;
  rs.MarginTop = rs.MarginBottom = rs.MarginLeft = rs.MarginRight = 10;
  rs.FontSize = 8;
  rs.LineSpacing = 0.4;
  rs.ImgScale = 100;
  rs.ImgPos = 1;
  return rs;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Held for the whole run, so that the fonts are set up once.
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  (void)app;
  // The bitmap the calculators write beside the picture records.
  QImage bitmap(64, 32, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  bitmap.save(QString::fromStdString(zel::fuzz::SandboxFolder("handoff") + zel::report::kPictureBitmapName), "BMP");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::report;
  if (size == 0) return 0;
  const std::string input(fuzz::Bytes(data + 1, size - 1));
  const bool power = (data[0] & 1) != 0;
  const int commentLines = (data[0] >> 1) & 7;
  const bool drawing = (data[0] & 16) != 0;
  const size_t split = input.find('\f');

  const std::string work = fuzz::SandboxFolder("handoff");
  std::error_code ec;
  std::filesystem::remove(work + kPictureFileName, ec);
  fuzz::PutFile(work + kDataFileName, input.substr(0, split));
  if (split != std::string::npos) fuzz::PutFile(work + kPictureFileName, input.substr(split + 1));
  fuzz::FreshPlatform();

  ReportSettingsRecord settings = FirstStartSettings();
  settings.ImgColor = drawing ? 1 : 0;
  ReportSectionTable sections;
  sections.CommentLines = commentLines;
  FinishedReport doc;
  try {
    if (power) {
      ApplySectionDefaults(power::PowerConstants(), sections);
      fixed_list::ActRep1 r({work, &settings, &sections, fixed_list::DesignWithoutPicture()});
      r.Run();
      doc = r.TakeDocument();
    } else {
      cam::SetCamReportSections(sections);
      const TemplateLayout layout = cam::CamTemplateLayout();
      ActRep1 r({work, &settings, &sections, layout.HideFlags, layout.Design});
      r.Run();
      doc = r.TakeDocument();
    }
  } catch (const ReportError&) {
    return 0;
  }
  // A row takes an item at least; items end at commas and line ends.
  const auto ends = std::count_if(input.begin(), input.end(), [](char c) { return c == ',' || c == '\r' || c == '\n'; });
  ZEL_FUZZ_CHECK(doc.Pages.size() <= static_cast<size_t>(ends) + static_cast<size_t>(commentLines) + 2);
  return 0;
}
