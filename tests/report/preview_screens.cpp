// Opens the preview window on the shaft hand-off fixture, in print-settings
// mode and in full preview, and saves each window as a PNG for looking at:
//   preview_screens <output folder>
// With "fixed" after the folder: the tension spring fixture in the fixed
// item/value-list window (fixed_preview_mode*.png), and the one-row CAD/DXF
// output settings dialog (one_row_layset.png).
#include <QApplication>
#include <QThread>
#include <filesystem>

#include "common/program_state.h"
#include "common/ui/layset_dialog.h"
#include "platform/qt_app.h"
#include "report/picture_file.h"
#include "report/preview.h"
#include "report/report_path.h"
#include "report/template_file.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/support/temp_folder.h"
#include "tests/report/spring_report_state.h"
#include "tests/support/test_paths.h"

using namespace zel;
using namespace zel::report;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitApplication(app);
  const std::string out = argc > 1 ? argv[1] : ".";
  const bool fixed = argc > 2 && std::string(argv[2]) == "fixed";
  // The window works on copies in a temporary folder, so the fixtures stay unchanged.
  TempFolder work;
  for (const char* name : {kDataFileName, kPictureFileName, kPictureBitmapName}) {
    // copy_file throws when a source is missing, which ends the program before a window opens.
    fs::copy_file(fs::path(testing_paths::Fixture("report/fixtures/")) / (fixed ? "fixed_list" : "shaft") / name,
                  fs::path(work.path()) / name);
  }
  fs::create_directories(work.path() + "Template");
  fs::copy_file(testing_paths::ShippedData("Template/Default.ZSJ"), work.path() + "Template/Default.ZSJ");

  ProgramState st;
  st.StartUp.WorkPath = work.path();
  st.Report.TemplateExt = "ZSJ";
  st.Report.ProgramId = "ZEL8JIKU";
  // A reference into st, so the title set later for the fixed list replaces this one in the same
  // record.
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.MarginTop = rs.MarginBottom = rs.MarginLeft = rs.MarginRight = 10;
  rs.FontSize = 8;
  rs.LineSpacing = 0.4;
  rs.ImgScale = 100;
  rs.FileFlag = rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  rs.Title = "減速機 中間軸の強度計算, 第2版";
  rs.TemplateName = "Default.ZSJ";
  rs.PrintDocName = "Korvanaゼルヴァ・軸の応力計算";
  rs.PrinterName = "PDF";
  rs.PaperSize = 9;
  rs.PaperBin = 7;
  rs.Orientation = 1;
  rs.PreViewRect = {0, 0, 18000, 12000};
  const char* keys[] = {"BASE_DATA", "NODE_DATA", "MAT_DATA", "ELEM_DATA",
                        "MAX_DATA",  "RES1_DATA", "MIN_DATA", "RES2_DATA"};
  const int cols[] = {5, 7, 5, 9, 4, 10, 4, 12};
  // Sections count from 1 and the arrays from 0: section 2 gets NODE_DATA, NODE_DATA_END and 7
  // columns.
  for (int s = 1; s <= 8; ++s) {
    st.Report.ReportSections.Keys[s] = keys[s - 1];
    st.Report.ReportSections.EndKeys[s] = std::string(keys[s - 1]) + "_END";
    st.Report.ReportSections.ColCount[s] = cols[s - 1];
  }
  st.Report.ReportSections.CommentLines = 3;

  // The hand-off files are the fixtures': nothing to save.
  const auto save = [] {};
  const ReportProfile profile = fixed ? ReportProfile::FixedListFamily(save) : ShaftReportProfile(save);
  // Comes after the shaft values, so what is set here for the spring wins.
  if (fixed) {
    rs.Title = "引張コイルばね 設計例, 試作1";
    rs.RowShading = 1;
    SetSpringReportState(st.Report);
  }
  ReportSeams seams;
  // A PDF printer object stands in for an installed printer. The lambda holds work by reference,
  // so the folder must outlive the windows.
  seams.NewPrinter = [&] { return QtPrinterObject::ForPdf(work.path() + "out.pdf"); };
  const ReportContext ctx = ReportContextOf(st);
  for (int mode : {1, 3}) {
    // Set before the window is made and loaded, because the mode decides which parts it shows.
    st.Report.DlgMode = mode;
    PreView w(ctx, profile, seams);
    w.Load();
    // The report is handed over after Load and before the printer panel is filled, the order the
    // window's tests use too.
    w.arv1->SetReport(RunMasterReport(ctx, profile, seams));
    w.Set_Prt_Init();
    w.show();
    // Twenty rounds of 20 ms give about 0.4 s for showing, layout and painting; a grab straight
    // after show could catch an unfinished window.
    for (int i = 0; i < 20; ++i) {
      app.processEvents();
      QThread::msleep(20);
    }
    // The output folder must already exist, as saving does not create it. With no arguments mode 3
    // gives ./preview_mode3.png.
    w.grab().save(QString::fromStdString(out + (fixed ? "/fixed_preview_mode" : "/preview_mode") +
                                         std::to_string(mode) + ".png"));
  }
  if (fixed) {
    // Only entry 0 is filled, for the dialog's single row, and before the dialog is built from
    // this state.
    st.StartUp.LayerNames[0] = "BANE";
    st.StartUp.LayerColors[0] = "7";
    LaySet dialog(st.StartUp, LaySet::OneRow{});
    dialog.show();
    // The dialog gets about 0.2 s to settle before its picture is taken.
    for (int i = 0; i < 10; ++i) {
      app.processEvents();
      QThread::msleep(20);
    }
    dialog.grab().save(QString::fromStdString(out + "/one_row_layset.png"));
  }
  return 0;
}
