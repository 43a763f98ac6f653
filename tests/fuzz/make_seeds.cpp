// Writes the fuzz targets' seeds into seeds/<target>/: small valid files made
// by the suite's own writers, and copies of the shipped tables, templates and
// test fixtures. The seeds are kept in the repository; this program renews
// them after a file layout changes:
//   cmake --build build-fuzz --target make_fuzz_seeds
//   build-fuzz/fuzz/make_fuzz_seeds tests/fuzz/seeds
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <functional>

#include "belt/core/belt_record.h"
#include "belt/files/belt_data_file.h"
#include "belt/files/belt_settings.h"
#include "chain/files/chain_data_file.h"
#include "chain/files/chain_settings.h"
#include "linkage/files/linkage_data_file.h"
#include "linkage/files/linkage_settings.h"
#include "gd2/files/gd2_data_file.h"
#include "gd2/files/gd2_settings.h"
#include "power/files/power_data_file.h"
#include "power/files/power_settings.h"
#include "cam/files/cam_data_file.h"
#include "cam/files/cam_settings.h"
#include "common/cadlist.h"
#include "common/cam_curve_file.h"
#include "common/drawfile.h"
#include "common/program_state.h"
#include "common/table_fields.h"
#include "common/value_exchange.h"
#include "cam_curve/files/cam_curve_data_file.h"
#include "cam_curve/files/cam_curve_settings.h"
#include "fits/files/fit_settings.h"
#include "launcher/launcher_core.h"
#include "report/picture_file.h"
#include "report/template_file.h"
#include "shaft/files/shaft_data_file.h"
#include "shaft/files/shaft_settings.h"
#include "shaft/outputs/shaft_outputs.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/shaft/files/files_fixture.h"
#include "spring/compression/files/compression_data_file.h"
#include "spring/compression/files/compression_settings.h"
#include "spring/tension/files/tension_settings.h"
#include "screw_bearing/files/calc_settings.h"
#include "spring/torsion/files/torsion_data_file.h"
#include "spring/torsion/files/torsion_settings.h"
#include "tests/spring/tension/files/tension_files_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_paths.h"
#include "gear/files/gear_data_file.h"
#include "gear/files/gear_settings.h"

namespace {

using namespace zel;
namespace fs = std::filesystem;

std::string root;  // the seeds folder, ends in "/"

void Seed(const std::string& target, const std::string& name, const std::string& utf8) {
  fs::create_directories(root + target);
  WriteCp932Text(root + target + "/" + name, utf8);
}

void Copy(const std::string& target, const std::string& name, const std::string& source) {
  fs::create_directories(root + target);
  fs::copy_file(testing_paths::SourceRoot() + source, root + target + "/" + name,
                fs::copy_options::overwrite_existing);
}

// As Copy, for a shipped file that another part of the build may not have yet.
void CopyIfPresent(const std::string& target, const std::string& name, const std::string& source) {
  if (fs::exists(testing_paths::SourceRoot() + source)) Copy(target, name, source);
}

// What a writer of a whole file writes, as UTF-8.
std::string Written(const std::function<bool(const std::string& path)>& write) {
  const std::string path = fs::temp_directory_path() / "zel_seed_file";
  if (!write(path)) std::abort();
  const std::string text = ReadCp932Text(path);
  fs::remove(path);
  return text;
}

// The shaft files' test model of n nodes, in the given unit system.
ShaftModel Shaft(int n, int unitSystem) {
  ShaftModel m = testing_files::SampleModel(n);
  ConvertShaftUnits(m, unitSystem);
  return m;
}

std::string DataFile(const ShaftModel& model, const std::string& title, const std::string& comment,
                     const std::string& memo) {
  ShaftModel m = model;
  ReportSettingsRecord rs;
  rs.Title = title;
  rs.Comment = comment;
  return ShaftDataFile(m, rs).Compose("seed.Z8JK", memo);
}

// The first `lines` lines of a content, as an older layout ends.
std::string FirstLines(const std::string& content, size_t lines) {
  std::string out;
  for (const std::string& line : SplitLines(content)) {
    if (lines-- == 0) break;
    out += line + "\r\n";
  }
  return out;
}

void ShaftDataSeeds() {
  const std::string two = DataFile(Shaft(2, 0), "軸 1", "一行目\r\n二行目", "Ver8");
  Seed("shaft_data", "two_nodes.Z8JK", two);
  Seed("shaft_data", "five_nodes_kgf.Z8JK", DataFile(Shaft(5, 1), "title, with a comma", "", "メモ"));
  Seed("shaft_data", "no_nodes.Z8JK", DataFile(ShaftModel(), "", "", "Ver8"));
  // Without the "V5_DATA" block, and ending after the material name.
  const size_t body = 3 + 2 + 12 * 2;
  Seed("shaft_data", "before_v5.Z8JK", FirstLines(two, body + 6));
  Seed("shaft_data", "oldest.Z8JK", FirstLines(two, body + 1));
  Seed("textio", "two_nodes.Z8JK", two);
}

void ShaftSettingsSeeds() {
  ProgramState st;
  st.StartUp.WorkPath = "/home/user/.local/share/Korvana_Series/Zelva8/";
  ShaftSettings s;
  s.SetStartFolders(st);
  Seed("shaft_settings", "first_start.MNU", ComposeShaftSettings(s, ShaftModel(), st));
  st.Report.ReportSettings.Title = "軸の計算";
  st.Report.ReportSettings.Comment = "コメント 1\r\nコメント 2";
  st.Report.ReportSettings.TemplateName = "Default.ZSJ";
  st.StartUp.LayerNames[0] = "外形";
  st.StartUp.LayerColors[0] = "7";
  s.GridMode = 2;
  s.GridPitch = 25;
  Seed("shaft_settings", "three_nodes.MNU", ComposeShaftSettings(s, Shaft(3, 1), st));
}

void CamSettingsSeeds() {
  using namespace zel::cam;
  ProgramState st;
  st.StartUp.WorkPath = "/home/user/.local/share/Korvana_Series/Zelva8/";
  SetCamLayerDefaults(st.StartUp);
  CamSettings s;
  s.SetStartFolders(st);
  st.Report.ReportSettings.TemplateName = "Default.ZSC";
  CamShownData shown;
  shown.ItemTexts = {"50", "10", "100", "80", "40", "60", "50", "30", "12"};
  shown.Rotation = 1;
  shown.SegmentCount = 3;
  shown.Sang = {"0", "90", "180"};
  shown.Eang = {"90", "180", "270"};
  shown.Dist = {"10", "0", "-10"};
  shown.Curve = {5, 0, 5};
  Seed("cam_settings", "example_a.MNU", ComposeCamSettings(s, shown, st));
  st.Report.ReportSettings.Title = "板カム";
  st.Report.ReportSettings.Comment = "コメント 1\r\nコメント 2";
  shown.ItemTexts = {"40", "10", "5", "10"};
  shown.SegmentCount = 16;
  Seed("cam_settings", "sixteen_segments.MNU", ComposeCamSettings(s, shown, st));
}

void CamDataSeeds() {
  using namespace zel::cam;
  CamShownData shown;
  shown.ItemTexts = {"50", "10", "100", "80", "40", "60", "50", "30", "12"};
  shown.Rotation = 1;
  shown.SegmentCount = 3;
  shown.Sang = {"0", "90", "180"};
  shown.Eang = {"90", "180", "270"};
  shown.Dist = {"10", "0", "-10"};
  shown.Curve = {5, 0, 5};
  const CamProgramProfile& link = CamProfile(CamProgram::Cam06);
  Seed("cam_data", "example_a.Z8C6", ComposeCamDataFile(link, "a.Z8C6", "Ver8", shown, "例A", "コメント 1\r\nコメント 2"));
  Seed("cam_data", "example_a.C06", ComposeCamDataFile(link, "a.C06", "メモ", shown, "", ""));
  shown.ItemTexts = {"40", "10", "5", "10"};
  shown.SegmentCount = 16;
  Seed("cam_data", "sixteen_segments.Z8C1",
       ComposeCamDataFile(CamProfile(CamProgram::Cam01), "t.Z8C1", "Ver8", shown, "title, with a comma", ""));
  shown.ItemTexts = {"50", "10", "80", "60", "20", "30", "10"};
  shown.SegmentCount = 2;
  Seed("cam_data", "sine.Z8C5", ComposeCamDataFile(CamProfile(CamProgram::Cam05), "s.Z8C5", "Ver8", shown, "", ""));
}

// The design byte, ZEL8DATA.TMP, a form feed and ZEL8IMG.TMP (report_handoff).
void HandoffSeed(const std::string& name, char design, const std::string& data, const std::string& picture) {
  const std::string source = testing_paths::SourceRoot();
  fs::create_directories(root + "report_handoff");
  WriteBytes(root + "report_handoff/" + name,
             std::string(1, design) + ReadBytes(source + data) + "\f" + ReadBytes(source + picture));
}

void ReportSeeds() {
  Copy("report_template", "Default.ZSJ", "data/Template/Default.ZSJ");
  for (const char* ext : {"ZSC", "ZSG", "ZSB", "ZSL", "ZSQ", "ZSP"}) {
    CopyIfPresent("report_template", std::string("Default.") + ext, std::string("data/Template/Default.") + ext);
  }
  // "0": the cam's design with the drawing, no comment lines; " " the same
  // with the bitmap; "7": the power's, three comment lines.
  HandoffSeed("cam.TMP", '0', "tests/cam/app/golden/exampleA_ZEL8DATA.TMP", "tests/cam/app/golden/exampleA_ZEL8IMG.TMP");
  HandoffSeed("cam_bitmap.TMP", ' ', "tests/cam/app/golden/exampleA_ZEL8DATA.TMP",
              "tests/cam/app/golden/exampleA_ZEL8IMG.TMP");
  HandoffSeed("power_si.TMP", '7', "tests/power/outputs/golden/ZEL8DATA_si.TMP",
              "tests/power/outputs/golden/ZEL8IMG_si.TMP");
  HandoffSeed("power_eng.TMP", '1', "tests/power/outputs/golden/ZEL8DATA_eng.TMP",
              "tests/power/outputs/golden/ZEL8IMG_eng.TMP");
  TemplateCells grid;
  const report::TemplateShape shape = ShaftTemplateShape();
  grid(1, 1) = "TITLE";
  grid(1, 2) = "幅の狭い表, コメントなし";
  grid(1, 4) = "ZEL8JIKU";
  for (int l = 2; l <= shape.Lines; ++l) grid(l, 2) = std::to_string(l % 3 == 0 ? 12 : 1);
  Seed("report_template", "Narrow.ZSJ", report::ComposeTemplateFile(grid, shape));
  // A width no width box holds: the choice refuses the file by its line.
  grid(1, 2) = "幅の広すぎる表";
  grid(4, 3) = "99999";
  Seed("report_template", "Wide.ZSJ", report::ComposeTemplateFile(grid, shape));
  // A spreadsheet's quotes: a title holding a comma, a width in quotes.
  grid(1, 2) = "TITLE_CELL";
  grid(4, 3) = "WIDTH_CELL";
  std::string quoted = report::ComposeTemplateFile(grid, shape);
  quoted.replace(quoted.find("TITLE_CELL"), 10, "\"引用の表, 二\"");
  quoted.replace(quoted.find("WIDTH_CELL"), 10, "\"12\"");
  Seed("report_template", "Quoted.ZSJ", quoted);

  Copy("picture_file", "shaft.TMP", "tests/report/fixtures/shaft/ZEL8IMG.TMP");
  Copy("picture_file", "fixed_list.TMP", "tests/report/fixtures/fixed_list/ZEL8IMG.TMP");
  Seed("picture_file", "outline.TMP", ShaftPictureFile(Shaft(3, 0), "軸形状", 4500, 9000, 40).Content());
  report::PictureFileWriter w({"全記録", 3000, 6000, -10, 110, -50, 50});
  w.PenColor(4);
  w.RgbColor(200, 10, 20);
  w.PenWidth(2.5);
  w.FontSize(9);
  w.Line(0, 0, 100, 0);
  w.Circle(50, 0, 12.5);
  w.Arc(60, 0, 50, 0, 40, 0, false);
  w.Text(10, 20, 3.5, "最大 M, 位置");
  Seed("picture_file", "every_record.TMP", w.Content());

  Copy("textio", "ZEL8DATA.TMP", "tests/report/fixtures/shaft/ZEL8DATA.TMP");
}

void CadSeeds() {
  std::array<std::string, 11> names, colors;
  names[0] = "外形";
  colors[0] = "1";
  names[1] = "穴";
  colors[1] = "";
  TextWriter shaft;
  WriteShaftCadDrawing(shaft, Shaft(3, 0), names, colors);
  Seed("caddraw", "shaft.DAT", shaft.Content());
  TextWriter all;
  WriteDrawLayer(all, "2", "5");
  WriteDrawLine(all, 0, 0, 10, 0);
  WriteDrawArc(all, 10, 0, 0, 0, 0, 10, false);
  WriteDrawCircle(all, 5, 5, 2.5);
  // Records the adapter draws but no calculator writes yet.
  for (const char* s : {"ELLIPSE", "0", "0", "10", "0", "0", "20", "0", "360", "TEXT", "4", "5", "2.5",
                        "\"軸, 1\""}) {
    all.Line(s);
  }
  Seed("caddraw", "every_record.DAT", all.Content());

  CadList list;
  list.CadIndex = 2;
  list.Add("ミルダ2DCAD", "qyDRAW.EXE");
  list.Add("CAD, \"quoted\"", "cadlink.exe");
  list.Add("IJCAD", "ijDRAW.EXE");
  const std::string cad = Written([&](const std::string& path) { return WriteCadList(path, list); });
  Seed("cadlist", "CADDRAW.INI", cad);
  Seed("textio", "CADDRAW.INI", cad);
  // Lines a hand adds that are no record: a CAD without its program, a name
  // split by a comma.
  Seed("cadlist", "hand_written.INI", "1\r\n\"My CAD\"\r\nMy, CAD,\"oDRAW.EXE\"\r\n \"A\" , a.exe ,,\r\n");
  // A list a user's editor saved in UTF-8, with its mark, bare line feeds
  // and a name CP932 cannot hold.
  fs::create_directories(root + "cadlist");
  WriteBytes(root + "cadlist/utf8.INI", "\xEF\xBB\xBF" "2\n\"My CAD \xC2\xAE\",\"myDRAW.EXE\"\n\"B\",\"b.exe\"\n");
}

void LauncherSeeds() {
  Seed("launcher_files", "UPDATE.INI",
       Written([](const std::string& path) { return launcher::WriteUpdateIni(path, {1, 2, "2024/05/01 09:05:03"}); }));
  Seed("launcher_files", "ZELVA.MNU",
       Written([](const std::string& path) { return launcher::WriteMenuSettings(path, {1200, 800, 1, 0}); }));
  Seed("launcher_files", "NotNetInfo.dat", TextWriter().Line("0").Line("1").Content());
  // A line end lost after the tick.
  Seed("launcher_files", "joined.INI", TextWriter().Line("10").Line("2024/05/01 09:05:03").Content());
  Seed("launcher_files", "WORKPATH.DAT", TextWriter().Line("作業フォルダ").Line("zelva").Content());
}

void ExchangeSeeds() {
  Seed("value_exchange", "request.DAT", TextWriter().Line(RequestLine(false, 1)).Content());
  Seed("value_exchange", "complete.DAT",
       TextWriter().Record({"COMPLETE", 0, 100.123456789, -30, 40, 53.13}).Content());
  Seed("value_exchange", "complete_lines.DAT",
       TextWriter().Line("COMPLETE").Item(0.0).Item(12.5).Item(3.0).Item(4.0).Item(90.0).Content());
  Seed("value_exchange", "error.DAT", TextWriter().Line("ERROR").Content());
  Seed("value_exchange", "cancel.DAT", TextWriter().Line("CANCEL").Content());
}

void OtherSeeds() {
  Copy("shaft_material", "MAT_JIKU.CSV", "data/Default/MAT_JIKU.CSV");
  Copy("shaft_material", "fixture.CSV", "tests/shaft/files/fixtures/materials/MAT_JIKU.CSV");
  Copy("spring_tables", "fixture_materials.CSV", "tests/spring/common/fixtures/tables/mat_bane.csv");
  Copy("spring_tables", "fixture_wires.CSV", "tests/spring/common/fixtures/tables/senkei_bane.csv");
  CopyIfPresent("spring_tables", "MAT_BANE.CSV", "data/Default/MAT_BANE.CSV");
  CopyIfPresent("spring_tables", "Senkei_Bane.CSV", "data/Default/Senkei_Bane.CSV");
  // The HTML pair, put together as the target splits it.
  const std::string page = ReadBytes(testing_paths::ShippedData("JIKU_HTML_SET.TXT"));
  const std::string table = ReadBytes(testing_paths::ShippedData("JIKU_HTML_TABLE.TXT"));
  fs::create_directories(root + "html_templates");
  WriteBytes(root + "html_templates/JIKU_HTML.TXT", page + "//=== table" + table);

  TextWriter numbers;
  for (double v : {0.0, -0.25, 1E-05, 2.5E+20, 12345.678, 3.0}) numbers.Item(v);
  numbers.Record({"name, with comma", "prog.exe", 3, 2.5, "say \"hi\"", "①軸"});
  Seed("textio", "items.txt", numbers.Content());

  Copy("cam_curves", "CamCurve1.dat", "data/CamCurve1.dat");
  TextWriter cams;
  for (const char* line : {"\"台形\"", ".125", ".375", ".5", ".5", ".625", ".875", "\"コメント\"",
                           "\"\"", "0", "0", "0", "0", "0", "0", "\"\"",
                           "\"\"", "0", "0", ".5", ".5", "1", "1", "\"\""})
    cams.Line(line);
  Seed("cam_curves", "three_rows.dat", cams.Content());
}

void ChainSeeds() {
  Copy("chain_tables", "CHAIN.CSV", "data/Default/CHAIN.CSV");
  Copy("chain_tables", "CHAIN_T.CSV", "data/Default/CHAIN_T.CSV");
  ReportSettingsRecord report;
  report.Title = "チェーン";
  report.Comment = "一行目\r\n二行目";
  ChainDataFile file(report);
  file.Inputs = [] { return ChainInputs{0, 1, "7.5", "1500", 6, 1, "1.2", 3, 17, "400", "0", 2, 5}; };
  for (const char* name : {"drive.Z8CH", "drive.CH1"}) {
    const std::string text = Written([&](const std::string& path) {
      const fs::path p(path);
      std::string n = std::string("seed_") + name;
      const bool ok = file.WriteDataFile(p.parent_path().string() + "/", n, "Ver8");
      fs::rename(p.parent_path() / n, p);
      return ok;
    });
    Seed("chain_data", name, text);
  }
  ProgramState st;
  st.Report.ReportSettings.Title = "題";
  st.Report.ReportSettings.Comment = "一\r\n二\r\n三";
  ChainSettings s;
  s.Left = 1200;
  s.DataFolder = "/data/";
  Seed("chain_settings", "ZEL8_CHAIN.MNU", ComposeChainSettings(s, st));
}

void GearSeeds() {
  Copy("gear_materials", "MAT_GEAR.CSV", "data/Default/MAT_GEAR.CSV");
  Seed("gear_materials", "rows.CSV",
       "材質,記号,硬さ,a,b,σF,σH,c,種別,E,ν\r\nS45C,S45C,200,,,245,490,,調質歯車,206000,0.3\r\n"
       "SCM415 浸炭,SCM415,,,,400,1500,,表面硬化歯車,206000,0.3\r\n\r\n");
  Copy("gear_data", "sample.Z8GR", "data/Sample/平歯車_例.Z8GR");
  ReportSettingsRecord report;
  report.Title = "平歯車";
  report.Comment = "一行目\r\n\r\n三行目";
  GearDataFile file(report);
  file.Inputs = [] {
    GearInputs in;
    in.Pair = {"2", "15", "40", "0.3", "0.2"};
    in.Width = {"20", "1,5"};
    return in;
  };
  for (const char* name : {"pair.Z8GR", "pair.GR1"}) {
    const std::string text = Written([&](const std::string& path) {
      const fs::path p(path);
      std::string n = std::string("seed_") + name;
      const bool ok = file.WriteDataFile(p.parent_path().string() + "/", n, "Ver8");
      fs::rename(p.parent_path() / n, p);
      return ok;
    });
    Seed("gear_data", name, text);
  }
  ProgramState st;
  st.Report.ReportSettings.Title = "題";
  st.Report.ReportSettings.Comment = "一\r\n二\r\n三";
  GearSettings s;
  s.Left = 1200;
  s.DataFolder = "/data/";
  Seed("gear_settings", "ZEL8_GEAR.MNU", ComposeGearSettings(s, st));
}

// Shipped tables in the other forms a spreadsheet saves them in: semicolons
// between the fields and decimal commas, and the text cells as ="…".
void SpreadsheetFormSeeds() {
  const std::pair<const char*, const char*> tables[] = {
      {"shaft_material", "MAT_JIKU.CSV"}, {"spring_tables", "MAT_BANE.CSV"}, {"spring_tables", "Senkei_Bane.CSV"},
      {"chain_tables", "CHAIN.CSV"},      {"gear_materials", "MAT_GEAR.CSV"}, {"belt_kinds", "BELT.CSV"},
      {"gd2_materials", "GD2_MAT.CSV"},   {"thread_tables", "Neji_Nami.CSV"}, {"fit_tables", "KOUSA_J.CSV"}};
  for (const auto& [target, name] : tables) {
    const std::string shipped = ReadBytes(testing_paths::ShippedData(std::string("Default/") + name));
    std::string semicolons;
    std::string formulas;
    for (const std::string& line : SplitLines(Cp932ToUtf8(shipped))) {
      const std::vector<std::string> fields = TableLineFields(line);
      for (size_t k = 0; k < fields.size(); ++k) {
        std::string field = fields[k];
        const bool number = TableNumber(field).has_value();
        std::string formula = field;
        if (!field.empty() && !number) {
          formula.clear();
          for (const char c : field) formula += c == '"' ? std::string("\"\"") : std::string(1, c);
          formula = "=\"" + formula + "\"";
        }
        if (number) std::replace(field.begin(), field.end(), '.', ',');
        semicolons += (k > 0 ? ";" : "") + field;
        formulas += (k > 0 ? "," : "") + formula;
      }
      semicolons += "\r\n";
      formulas += "\r\n";
    }
    const std::string stem = fs::path(name).stem().string();
    Seed(target, stem + "_semicolons.CSV", semicolons);
    Seed(target, stem + "_text_formulas.CSV", formulas);
  }
}

void FitSeeds() {
  Copy("fit_tables", "KOUSA_J.CSV", "data/Default/KOUSA_J.CSV");
  Copy("fit_tables", "KOUSA_A.csv", "data/Default/KOUSA_A.csv");
  ProgramState st;
  st.StartUp.WorkPath = "/work/";
  fits::HameaiSettings s;
  s.SetStartValues(st);
  s.Left = 1200;
  s.SizeText = "12.5";
  st.Report.ReportSettings.Title = "題, 一";
  st.Report.ReportSettings.Comment = "一\r\n二\r\n三";
  Seed("fit_settings", "ZEL8_HAMEAI.MNU", fits::ComposeSettings(s, st));
}

void BeltSeeds() {
  Copy("belt_kinds", "BELT.CSV", "data/Default/BELT.CSV");
  BeltModel m;
  m.KindIndex = 3;
  const char* rows[][3] = {{"0", "0", "30"}, {"300", "0", "30"}, {"150", "100", "0"}};
  for (int r = 0; r < 3; ++r) {
    m.PulleyXText[r] = rows[r][0];
    m.PulleyYText[r] = rows[r][1];
    m.PulleyTeethText[r] = rows[r][2];
  }
  m.BackPulleyODText[2] = "40";
  m.PulleyRot[2] = kRotReversed;
  m.MovePulleyNoText = "3";
  m.TargetLengthText = "1000";
  const BeltRecord record = PackBeltRecord(m, 1);
  ReportSettingsRecord report;
  report.Title = "ベルト";
  report.Comment = "一行目\r\n二行目";
  BeltDataFile file(report);
  file.Pack = [&] { return record; };
  for (const char* name : {"layout.Z8BL", "layout.BL1"}) {
    const std::string text = Written([&](const std::string& path) {
      const fs::path p(path);
      std::string n = std::string("seed_") + name;
      const bool ok = file.WriteDataFile(p.parent_path().string() + "/", n, "Ver8");
      fs::rename(p.parent_path() / n, p);
      return ok;
    });
    Seed("belt_data", name, text);
  }
  ProgramState st;
  st.Report.ReportSettings.Title = "題";
  st.Report.ReportSettings.Comment = "一\r\n二";
  BeltSettings s;
  s.Left = 1200;
  s.Record = record;
  Seed("belt_settings", "Zel8_Belt.MNU", ComposeBeltSettings(s, st));
}

void Gd2Seeds() {
  Copy("gd2_materials", "GD2_MAT.CSV", "data/Default/GD2_MAT.CSV");
  gd2::Gd2Data d;
  d.Title = "減速機, \"A\" 軸";
  d.Table[0] = {"円柱１", "軸, 本体", "100", "100", "0", "", "", "炭素鋼・合金鋼", "7.85", "1",
                "0.030826878", "0.007706719", " 785.3982", " 6.165376"};
  d.Table[3] = {"円筒", "穴", "50", "20", "100", "0", "", "任意", "7.85", "-1", "-1", "-1", "-1", "-1"};
  Seed("gd2_data", "body.Z8GD", gd2::ComposeGd2DataFile(d, "報告", "一行目\r\n二行目"));
  gd2::Gd2Settings s;
  s.Title = d.Title;
  s.Table = d.Table;
  s.TemplateName = "Default.ZSQ";
  s.Comment = "一\r\n二";
  Seed("gd2_settings", "ZEL8_GD2.MNU", gd2::ComposeGd2Settings(s));
}

}  // namespace

void LinkageSeeds() {
  using namespace linkage;
  LinkageModel m = DefaultLinkageModel();
  m.ShapeDxfName = "four_bar.dxf";
  m.Nodes = {{0, 0, 1}, {10, 17.3, 0}, {35.5, 40.25, 1}, {40, 0, 0}};
  const int slots[4][2] = {{1, 4}, {1, 2}, {2, 3}, {3, 4}};
  for (int s = 0; s < 4; ++s)
    for (int k : slots[s]) m.Points.push_back({m.Layers[s].Name, s + 1, m.Nodes[k - 1].X, m.Nodes[k - 1].Y, 0});
  m.Lines.push_back({"LINK01", 2, 0, 0, 10, 17.3});
  m.Arcs.push_back({"LINK00", 1, 0, 0, 5, 0, 90, 5, 0, 0, 5});
  m.Circles.push_back({"LINK02", 3, 10, 17.3, 2.5});
  m.Layer(2).MoveBaseNode = 1;
  m.ReleaseNode[1] = 2;
  m.DriveTitles[0] = "一回転";
  m.Drives[0] = {1, 2, kDriveRotate, 1, 36, 10};
  const std::string text = ComposeLinkageDataFile(m, ControlTextsOf(m, 4), "リンク", "一\r\n二");
  Seed("linkage_data", "four_bar.Z8LK", text);
  Seed("linkage_data", "four_bar.LK1", text);
  Seed("linkage_drive", "four_bar.Z8LK", text);
  ProgramState st;
  st.Report.ReportSettings.Title = "題";
  st.Report.ReportSettings.Comment = "一\r\n二\r\n三";
  LinkageSettings s;
  s.Left = 1200;
  Seed("linkage_settings", "ZEL8_LINK.MNU", ComposeLinkageSettings(s, m, ControlTextsOf(m, 4), st));
  Copy("linkage_dxf", "four_bar.dxf", "data/Sample/四節リンク_例.dxf");
}

void PowerSeeds() {
  ReportSettingsRecord report;
  report.Title = "動力";
  report.Comment = "一行目\r\n二行目";
  power::PowerDataFile file(report);
  file.Current = [] {
    power::PowerData d;
    d.Inputs.Title = "試算, \"1\"";
    d.Inputs.Name[0] = "主軸";
    d.Inputs.Nrpm[0] = "1500";
    d.Inputs.GD2[0] = "0.5";
    d.Inputs.Fuka[0] = "2";
    d.Inputs.Nrpm[9] = "1";
    d.Inputs.GD2[9] = "100";
    d.Inputs.Seigyo = {"5", "", "", "1200"};
    return d;
  };
  for (const char* name : {"train.Z8PW", "train.PW1"}) {
    const std::string text = Written([&](const std::string& path) {
      const fs::path p(path);
      std::string n = std::string("seed_") + name;
      const bool ok = file.WriteDataFile(p.parent_path().string() + "/", n, "Ver8");
      fs::rename(p.parent_path() / n, p);
      return ok;
    });
    Seed("power_data", name, text);
  }
  ProgramState st;
  st.Report.TemplateExt = "ZSP";
  st.Report.ReportSettings.TemplateName = "Default.ZSP";
  st.Report.ReportSettings.Title = "題";
  st.Report.ReportSettings.Comment = "一\r\n二";
  power::PowerSettings s;
  s.Left = 600;
  s.Data = file.Current();
  Seed("power_settings", "ZEL8_Power.MNU", power::ComposePowerSettings(s, st));
}

void TensionSeeds() {
  TensionSpringData d = testing_files::SampleSpring();
  ReportSettingsRecord rs;
  rs.Title = "引張ばね, 1";
  rs.Comment = "一行目\r\n二行目";
  const std::string current = TensionDataFile(d, rs).Compose("seed.Z8S2", "Ver8");
  Seed("tension_data", "sample.Z8S2", current);
  Seed("tension_data", "previous.SP2", TensionDataFile(d, rs).Compose("seed.SP2", "メモ"));
  Seed("tension_data", "values_only.Z8S2", FirstLines(current, 38));
  Copy("tension_data", "hand_made.Z8S2", "tests/spring/tension/files/fixtures/hand_made.Z8S2");

  ProgramState st;
  st.StartUp.WorkPath = "/work/";
  TensionSettings s;
  s.SetStartFolders(st);
  Seed("tension_settings", "first_start.MNU", ComposeTensionSettings(s, TensionSpringData(), st));
  s.Left = 1500;
  s.BoxTexts = {"12.5", "64", "0", "40", "8", "60", "7"};
  st.Report.ReportSettings.Title = "題";
  st.Report.ReportSettings.Comment = "一\r\n二";
  Seed("tension_settings", "sample.MNU", ComposeTensionSettings(s, d, st));
}

void ScrewBearingSeeds() {
  Copy("thread_tables", "Neji_Nami.CSV", "data/Default/Neji_Nami.CSV");
  Copy("thread_tables", "Neji_Hoso.CSV", "data/Default/Neji_Hoso.CSV");
  for (const CalcSettingsLayout* layout : {&BoltSettingsLayout(), &BearingSettingsLayout()}) {
    ProgramState st;
    CalcSettings s = DefaultCalcSettings(*layout);
    s.Texts.back() = "1,000";
    st.Report.ReportSettings.Title = "題";
    st.Report.ReportSettings.Comment = "一\r\n二\r\n三";
    Seed("screw_bearing_settings", layout->FileName, ComposeCalcSettings(*layout, s, st));
  }
}

void SpringSeeds() {
  ReportSettingsRecord rs;
  rs.Title = "ばね, 1";
  rs.Comment = "一行目\r\n二行目\r\n三行目";
  CompressionSpringData c;
  c.TxtDia = "20";
  c.WireDia = 2.6;
  c.SetLoad = -0.5;
  Seed("spring_data", "compression.Z8S1", CompressionDataFile(c, rs).Compose("seed.Z8S1", "Ver8"));
  Seed("spring_data", "compression.SP1", CompressionDataFile(c, rs).Compose("seed.SP1", "メモ"));
  TorsionSpringData t;
  t.UnitIndex = kUnitEngineering;
  t.UnitFactor = 1;
  t.TxtMaxAng = "45";
  t.MaxTorque = 12.5;
  Seed("spring_data", "torsion.Z8S3", TorsionDataFile(t, rs).Compose("seed.Z8S3", "Ver8"));
  Seed("spring_data", "torsion.SP3", TorsionDataFile(t, rs).Compose("seed.SP3", "メモ"));

  ProgramState st;
  st.StartUp.WorkPath = "/work/";
  st.Report.ReportSettings = rs;
  CompressionSettings cs;
  cs.BoxTexts = {"20", "2", "49.03325", "40", "98.0665", "30", "1", "0"};
  Seed("spring_settings", "compression.MNU", ComposeCompressionSettings(cs, c, st));
  TorsionSettings ts;
  ts.Left = 1500;
  ts.BoxTexts = {"20", "2", "5", "180", "90", "20", "20"};
  Seed("spring_settings", "torsion.MNU", ComposeTorsionSettings(ts, t, st));
  // A short tail: the report texts keep their start values.
  Seed("spring_settings", "short_tail.MNU", FirstLines(ComposeTorsionSettings(ts, t, st), 60));
}

void CamCurveSeeds() {
  Copy("cam_curve_data", "CamCurve1.dat", "data/CamCurve1.dat");
  // A record added past the twenty rows.
  CamCurveRows curves{};
  curves[0] = {"cyc", StandardCamCurve(3), ""};
  Seed("cam_curve_data", "past_twenty.dat",
       ComposeCamCurveFile(curves, {161, "\"U21\"\r\n0\r\n0\r\n0.5\r\n0.5\r\n1\r\n1\r\n\"c\"\r\n"}));
  cam_curve::CamCurveBoxRows rows;
  rows[0] = cam_curve::TextsOfCurve({"変形正弦, \"MS\"", StandardCamCurve(5), "コメント"});
  rows[2] = cam_curve::TextsOfCurve({"cyc", StandardCamCurve(3), ""});
  rows[4] = {"half", "0.1", "0.2", "0.3", "0.4", "0.5", "", "T6 not yet"};
  Seed("cam_curve_data", "sample.Z8CC", cam_curve::ComposeCamCurveDataFile(rows, "題", "一\r\n二"));
  ProgramState st;
  st.StartUp.WorkPath = "/work/";
  cam_curve::CamCurveSettings s;
  s.SetStartValues(st);
  s.Left = 1200;
  st.Report.ReportSettings.Title = "題, 一";
  st.Report.ReportSettings.Comment = "一\r\n\r\n三";
  Seed("cam_curve_settings", "Zel8_CamCurve.MNU", cam_curve::ComposeSettings(s, st));
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seeds folder>\n", argv[0]);
    return 2;
  }
  root = std::string(argv[1]) + "/";
  ShaftDataSeeds();
  Gd2Seeds();
  ShaftSettingsSeeds();
  CamSettingsSeeds();
  CamDataSeeds();
  TensionSeeds();
  SpringSeeds();
  ReportSeeds();
  CadSeeds();
  LauncherSeeds();
  ExchangeSeeds();
  OtherSeeds();
  ChainSeeds();
  GearSeeds();
  LinkageSeeds();
  BeltSeeds();
  ScrewBearingSeeds();
  PowerSeeds();
  FitSeeds();
  SpreadsheetFormSeeds();
  CamCurveSeeds();
  return 0;
}
