// Every calculator's settings file under the same damages, read as its start
// reads it: a line end lost inside the last data set or among the title
// block's lines, a byte that is no character and a text on a whole-number
// line, two whole numbers joined ("01"), a text and a number of 100,000
// digits on a real-number line, a choice out of its range on each choice
// line, a file cut at half, an empty file and a folder in the file's place.
// Each is named with the file and its line under one title, and the last
// data set comes back as written or as a first start has it, never shifted
// or zeroed; the start offers to continue the last run only when the file
// gave its data set. A file in CP932 or in UTF-8 without its mark reads as
// the suite's own form does, and a choice whose table is refused is neither
// blamed on the file nor lost, nor written over by a session's end. A report
// look line of one value its window does not show is named alone and costs
// nothing else; one whose shape shows a lost line end costs the file's
// caution.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "belt/files/belt_settings.h"
#include "cam/files/cam_profile.h"
#include "cam/files/cam_settings.h"
#include "cam_curve/files/cam_curve_settings.h"
#include "chain/files/chain_settings.h"
#include "common/files.h"
#include "common/report_look.h"
#include "common/text_helpers.h"
#include "frame/data_file_frame.h"
#include "common/textio.h"
#include "fits/files/fit_settings.h"
#include "frame/settings_lines.h"
#include "gd2/files/gd2_settings.h"
#include "gear/files/gear_settings.h"
#include "linkage/files/linkage_settings.h"
#include "platform/fake_platform.h"
#include "power/files/power_settings.h"
#include "screw_bearing/files/calc_settings.h"
#include "shaft/files/shaft_settings.h"
#include "tests/shaft/files/files_fixture.h"
#include "tests/spring/kinds/file_kinds.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "window_rig/shipped_data.h"

namespace zel {
namespace {

// The values a read gave, each as text, to compare two reads field by field.
class Values {
 public:
  template <typename T>
  Values& operator<<(const T& v) {
    std::ostringstream out;
    out << v;
    fields_.push_back(out.str());
    return *this;
  }
  std::vector<std::string> Fields() const { return fields_; }

 private:
  std::vector<std::string> fields_;
};

// One calculator's settings file: the lines its writer gives for a sample
// whose data set differs from a first start's, the read its start makes
// (the values of the data set, or of the file where it has none), and the
// lines of the damages.
struct SettingsFileCase {
  std::string File;
  std::vector<std::string> Lines;
  std::function<std::vector<std::string>(const std::string& workPath)> Read;
  int JoinAfter;  // the line whose line end is lost, inside the data set
  int WholeLine;  // a whole-number line, inside the data set where it has one
  int RealLine;   // a real-number line (or a number box's), likewise
  bool WholeLineInDataSet = true;
  // A file without a data set (the values of the case are its own) is
  // held only to the field-by-field rule.
  bool HasDataSet = true;
  // Lines that hold a choice, a name of a closed list or a number, each
  // with a text out of what it may hold.
  std::vector<std::pair<int, std::string>> OutOfRange = {};
  // Where the title block's first delimiter stands, counted from the file's
  // end with a one-line comment (0: the file has no delimiters).
  int DelimiterFromEnd = 5;
  // The lines of the last run: the data set, and an input of the run the
  // file keeps outside it. Of them, the lines that hold a text and those
  // that hold a choice, a count or a whole number; the others hold a
  // number or a number box's text. A file whose last run a reader of its
  // own reads (the linkage's model) says nothing of its lines' places.
  std::vector<int> LastRunLines = {};
  std::vector<int> TextLines = {};
  std::vector<int> ChoiceLines = {};
  bool PlacesGiven = true;
  // Reads the file as the start does and gives the lines the end would
  // write from what was read.
  std::function<std::vector<std::string>(const std::string& workPath)> WrittenBack = {};
};

// The lines of the report look a file keeps in the one order (FontSize, the
// four margins, LineSpacing) as a start with the start's look writes them;
// nothing for a file without them.
std::optional<int> FirstLookLine(const std::vector<std::string>& lines) {
  const std::vector<std::string> look{" 8 ", " 10 ", " 10 ", " 10 ", " 10 ", " .4 "};
  const auto at = std::search(lines.begin(), lines.end(), look.begin(), look.end());
  if (at == lines.end()) return std::nullopt;
  return static_cast<int>(at - lines.begin()) + 1;
}

// The lines `first` to `last`.
std::vector<int> LinesFrom(int first, int last) {
  std::vector<int> lines;
  for (int line = first; line <= last; ++line) lines.push_back(line);
  return lines;
}

ProgramState StateIn(const std::string& workPath) {
  ProgramState st;
  st.StartUp.WorkPath = workPath;
  report_look::SetStartLook(st.Report.ReportSettings);
  return st;
}

SettingsFileCase ShaftCase() {
  ProgramState st = StateIn("/w/");
  ShaftSettings s;
  s.SetStartFolders(st);
  s.MaterialBoxes.Material = "S45C";
  s.MaterialBoxes.Yang = "205800";
  ShaftModel m = testing_files::SampleModel(2);
  m.UnitSystem = 1;
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    ShaftSettings s;
    ShaftModel m;
    Values v;
    v << ReadSettings(s, m, st);
    v << m.UnitSystem << m.NodeCount << m.NodeX[1] << m.NodeX[2] << m.NodeSupport[1] << m.DiaOut[1] << m.LoadF[2]
      << m.MatName << s.MaterialBoxes.Yang << m.AccuracyIndex;
    return v.Fields();
  };
  // Line 15 the unit system, 17 node 1's x, 18 its support; Young's modulus
  // after the nodes and the material's name.
  const auto lines = SplitLines(ComposeShaftSettings(s, m, st));
  const int young = static_cast<int>(std::find(lines.begin(), lines.end(), "205800") - lines.begin()) + 1;
  // From the end: the ten tail lines, the assistant's two choices, the six
  // spacing singles, ImgPos, ImgColor, RowShading.
  const int n = static_cast<int>(lines.size());
  SettingsFileCase c{kShaftSettingsFile, lines, read, 18, 15, 17, true, true,
                     {{15, "2"}, {18, "ピン"}, {young, "abc"}, {n - 20, "3"}, {n - 19, "2"}, {n - 11, "3"}, {n - 10, "7"}}};
  // Lines 15 and 16, the node block, R1 to R11; the shaft's own weight and
  // its gravity at R32 and R33.
  const int afterNodes = 16 + 13 * m.NodeCount;
  c.LastRunLines = LinesFrom(15, afterNodes + 11);
  c.LastRunLines.push_back(afterNodes + 32);
  c.LastRunLines.push_back(afterNodes + 33);
  // A division no box or file of the shaft holds.
  c.OutOfRange.push_back({afterNodes + 11, "-1"});
  // The name, the symbol and the accuracy's text; the unit system, the node
  // count, each node's support, the accuracy, the division, the weight's
  // tick.
  c.TextLines = {afterNodes + 1, afterNodes + 5, afterNodes + 10};
  c.ChoiceLines = {15, 16, afterNodes + 9, afterNodes + 11, afterNodes + 32};
  for (int node = 0; node < m.NodeCount; ++node) c.ChoiceLines.push_back(17 + 13 * node + 1);
  c.WrittenBack = [](const std::string& work) {
    ProgramState st = StateIn(work);
    ShaftSettings s;
    ShaftModel m;
    ReadSettings(s, m, st);
    return SplitLines(ComposeShaftSettings(s, m, st));
  };
  return c;
}

template <typename Kind>
SettingsFileCase SpringCase() {
  using namespace testing_kinds;
  ProgramState st = StateIn("/w/");
  typename Kind::Settings s;
  const typename Kind::Data sample = Kind::SampleSpring();
  s.MaterialRow = 5;
  s.BoxTexts = BoxTextsOf(sample);
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    typename Kind::Settings s;
    typename Kind::Data d;
    Values v;
    v << Kind::ReadSettings(s, d, st);
    v << s.MaterialRow << d.*Kind::Fields.MaterialRow;
    for (const auto& o : Kind::Options) v << d.*o.Field;
    for (const std::string& t : s.BoxTexts) v << t;
    for (const double* h : Kind::Held(d)) v << *h;
    return v.Fields();
  };
  const int firstBox = static_cast<int>(Kind::Facts.FirstBoxLine);
  const int firstHeld = firstBox + static_cast<int>(BoxTextsOf(sample).size());
  // Line 15 the material row, a row of the shipped table; the options from
  // 16.
  SettingsFileCase c{Kind::Facts.SettingsFile,
                     SplitLines(Kind::ComposeSettings(s, sample, st)),
                     read,
                     firstBox,
                     16,
                     firstHeld,
                     true,
                     true,
                     {{15, "99"}, {16, "7"}},
                     7};
  // The material row, the options, the boxes and the held values.
  c.LastRunLines = LinesFrom(15, firstHeld + static_cast<int>(Kind::Held(sample).size()) - 1);
  c.ChoiceLines = LinesFrom(15, 15 + static_cast<int>(std::size(Kind::Options)));
  c.WrittenBack = [](const std::string& work) {
    ProgramState st = StateIn(work);
    typename Kind::Settings s;
    typename Kind::Data d;
    Kind::ReadSettings(s, d, st);
    return SplitLines(Kind::ComposeSettings(s, d, st));
  };
  return c;
}

SettingsFileCase CamCase() {
  const cam::CamProgramProfile& p = cam::CamProfile(cam::CamProgram::Cam06);
  ProgramState st = StateIn("/w/");
  cam::CamSettings s;
  s.SetStartFolders(st);
  cam::CamShownData shown;
  for (int i = 0; i < p.ItemCount(); ++i) shown.ItemTexts.push_back(std::to_string(10 * (i + 1)));
  shown.Rotation = 0;
  shown.SegmentCount = 3;
  shown.InitialDisp = "2.5";
  shown.SameCurve = 0;
  for (size_t k = 0; k < 3; ++k) {
    shown.Sang[k] = std::to_string(90 * k);
    shown.Eang[k] = std::to_string(90 * (k + 1));
    shown.Dist[k] = k == 1 ? "5.5" : "0";
    shown.Curve[k] = static_cast<int>(k);
  }
  auto read = [&p](const std::string& work) {
    ProgramState st = StateIn(work);
    cam::CamSettings s;
    cam::CamData d = cam::NewCamData(p.ItemCount());
    Values v;
    v << cam::ReadCamSettings(p, s, d, st);
    v << d.ItemCount << d.Rotation << d.SegmentCount << d.InitialDisp << d.SameCurve;
    for (int i = 0; i < p.ItemCount(); ++i) v << d.ItemText[static_cast<size_t>(i)];
    for (size_t k = 1; k <= 3; ++k) v << d.SegStart[k] << d.SegEnd[k] << d.SegDisp[k] << d.SegCurve[k];
    return v.Fields();
  };
  const int items = p.ItemCount();
  // Line 15 the item count, then the items, the rotation and the segment
  // count, the first displacement.
  // The rotation and "the same curve for every segment" are ticks; from the
  // end, the report block's picture scale and the assistant's CAD.
  const auto lines = SplitLines(cam::ComposeCamSettings(s, shown, st));
  const int n = static_cast<int>(lines.size());
  SettingsFileCase c{p.SettingsFile, lines,
                     read,             16,
                     15 + items + 1,   15 + items + 3,
                     true,             true,
                     {{15 + items + 1, "7"},
                      {15 + items + 4, "7"},
                      {n - 21, "5"},
                      {n - 11, "3"},
                      // the first displacement past what its box holds
                      {15 + items + 3, "200000000"}}};
  // The item count and the items, the rotation, the segment count, the
  // first displacement, the one-curve tick and three segments of four.
  c.LastRunLines = LinesFrom(15, 15 + items + 4 + 3 * 4);
  c.ChoiceLines = {15, 15 + items + 1, 15 + items + 2, 15 + items + 4};
  for (int k = 1; k <= 3; ++k) c.ChoiceLines.push_back(15 + items + 4 + 4 * k);
  c.WrittenBack = [&p](const std::string& work) {
    ProgramState st = StateIn(work);
    cam::CamSettings s;
    cam::CamData d = cam::NewCamData(p.ItemCount());
    cam::ReadCamSettings(p, s, d, st);
    return SplitLines(cam::ComposeCamSettings(s, cam::ShownDataOf(d), st));
  };
  return c;
}

SettingsFileCase LinkageCase() {
  using namespace linkage;
  ProgramState st = StateIn("/w/");
  LinkageSettings s;
  LinkageModel m = DefaultLinkageModel();
  s.SetStartFolders(st, m);
  m.Nodes = {{123.5, 10, 1}, {200, -20, 0}};
  m.Display.FontSize = "12";
  const auto lines = SplitLines(ComposeLinkageSettings(s, m, ControlTextsOf(m, 0), st));
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    LinkageSettings s;
    LinkageModel m = DefaultLinkageModel();
    Values v;
    v << ReadLinkageSettings(s, m, st);
    v << m.Nodes.size() << m.Layer(1).Name << m.Layer(1).R << m.Display.FontSize;
    for (const LinkNode& n : m.Nodes) v << n.X << n.Y << n.Trace;
    return v.Fields();
  };
  // The model begins on line 17 with slot 1's layer name and R; node 1's x
  // is the line that holds 123.5.
  const int nodeX = static_cast<int>(std::find(lines.begin(), lines.end(), " 123.5 ") - lines.begin()) + 1;
  // From the end: the ten tail lines (FileFlag the fourth), the report
  // block (RowShading, ImgScale, ImgPos, the template, the assistant's
  // choices) and, before it, ChkLaySet.
  const int n = static_cast<int>(lines.size());
  SettingsFileCase c{kLinkSettingsFile, lines, read, 17, 18, nodeX, true, true,
                     {{n - 23, "7"}, {n - 15, "3"}, {n - 14, "5"}, {n - 11, "3"}, {n - 6, "7"}}};
  // The model, from line 17 to the line before StepLayerMode; of its 500
  // drive rows, alike line by line, the first two and the last.
  const int driveRows = n - 26 - 6 * linkage::kDriveRows + 1;
  c.LastRunLines = LinesFrom(17, driveRows + 11);
  for (const int line : LinesFrom(n - 26 - 5, n - 26)) c.LastRunLines.push_back(line);
  c.PlacesGiven = false;
  c.WrittenBack = [](const std::string& work) {
    ProgramState st = StateIn(work);
    LinkageSettings s;
    LinkageModel m = DefaultLinkageModel();
    ReadLinkageSettings(s, m, st);
    return SplitLines(ComposeLinkageSettings(s, m, ControlTextsOf(m, 0), st));
  };
  return c;
}

SettingsFileCase GearCase() {
  ProgramState st = StateIn("/w/");
  GearSettings s;
  s.SetStartFolders(st);
  s.Inputs = GearInputs{};  // 2, 16, 32 and the strength inputs
  s.Inputs.Mat = {3, 20};    // rows of the shipped table
  s.GearView = 1;
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    GearSettings s;
    Values v;
    v << ReadGearSettings(s, st);
    const GearInputs& d = s.Inputs;
    for (const std::string& t : d.Pair) v << t;
    v << s.GearView << d.Width[0] << d.Width[1] << d.Speed << d.Mat[0] << d.Mat[1] << d.Kamiai << d.Arasa << d.SF
      << d.DistHosei;
    return v.Fields();
  };
  // Lines 15 to 19 the pair (17 the second tooth number), 21 the first
  // width, 28 the first strength list.
  // Line 20 the gears shown (both, or one of the two); 26 and 27 the
  // material rows, of the 20 of the shipped table.
  SettingsFileCase c{kGearSettingsFile, SplitLines(ComposeGearSettings(s, st)), read, 21, 28, 17, true, true,
                     // a strength list holds no "none chosen"; a tooth
                     // number what its box holds
                     {{20, "7"}, {26, "99"}, {27, "21"}, {26, "0"}, {28, "-1"}, {38, "-1"}, {16, "10000"}}};
  c.LastRunLines = LinesFrom(15, 39);
  // The tooth numbers, the gears shown, the material rows and the lists.
  c.ChoiceLines = {16, 17, 20, 26, 27, 28, 29, 30, 31, 32, 33, 34, 37, 38};
  c.WrittenBack = [](const std::string& work) {
    ProgramState st = StateIn(work);
    GearSettings s;
    ReadGearSettings(s, st);
    return SplitLines(ComposeGearSettings(s, st));
  };
  return c;
}

SettingsFileCase ChainCase() {
  ProgramState st = StateIn("/w/");
  ChainSettings s;
  s.SetStartFolders(st);
  s.Inputs = {1, 2, "2.2", "200", 8, 1, "1.5", 3, 27, "500", "0", 1, 16};
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    ChainSettings s;
    Values v;
    v << ReadChainSettings(s, st);
    const ChainInputs& d = s.Inputs;
    v << d.Kikai << d.Joken << d.Power << d.Nrpm << d.T1 << d.Retu << d.SRMin << d.Yobi << d.T2 << d.X2 << d.Y2
      << d.KomaA << d.Tension;
    return v.Fields();
  };
  // Line 17 the power, 19 the driver's teeth, 24 the driven shaft's x.
  // Line 22 the chain (a row of CHAIN.CSV), 27 the tensioning type, 28 the
  // link shape's tick.
  SettingsFileCase c{kChainSettingsFile, SplitLines(ComposeChainSettings(s, st)), read, 17, 19, 24, true, true,
                     {{22, "99"}, {27, "99"}, {28, "99"}}};
  c.LastRunLines = LinesFrom(15, 27);
  c.ChoiceLines = {15, 16, 19, 20, 22, 23, 26, 27};
  c.WrittenBack = [](const std::string& work) {
    ProgramState st = StateIn(work);
    ChainSettings s;
    ReadChainSettings(s, st);
    return SplitLines(ComposeChainSettings(s, st));
  };
  return c;
}

SettingsFileCase BeltCase() {
  ProgramState st = StateIn("/w/");
  BeltSettings s;
  s.SetStartFolders(st);
  // Every item what it holds: the turning directions of pulleys 2 to 20
  // (items 1 to 19) and the move tab (21) choices of their lists, the rest
  // numbers.
  for (size_t i = 0; i < s.Record.size(); ++i) {
    s.Record[i] = i >= 1 && i <= 19 ? "2" : i == 21 ? "1" : std::to_string(i);
  }
  s.Record[0] = "3";
  s.Record[23] = "600";  // pulley 2's x
  st.StartUp.LayerNames[0] = "BELT";
  st.StartUp.LayerColors[0] = "7";
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    BeltSettings s;
    Values v;
    v << ReadBeltSettings(s, st);
    for (const std::string& item : s.Record) v << item;
    return v.Fields();
  };
  // The record from line 15: the kind on 15, pulley 1's and 2's x on 37, 38.
  // Line 15 the belt's kind: one of BELT.CSV's, or the flat belt (15);
  // 16 pulley 2's turning direction.
  SettingsFileCase c{kBeltSettingsFile, SplitLines(ComposeBeltSettings(s, st)), read, 37, 15, 38, true, true,
                     {{15, "99"}, {16, "3"}}};
  c.LastRunLines = LinesFrom(15, 146);
  // The kind, the turning directions and the move tab.
  c.ChoiceLines = LinesFrom(15, 34);
  c.ChoiceLines.push_back(36);
  c.WrittenBack = [](const std::string& work) {
    ProgramState st = StateIn(work);
    BeltSettings s;
    ReadBeltSettings(s, st);
    return SplitLines(ComposeBeltSettings(s, st));
  };
  return c;
}

// The GD² window starts its settings from the start's report look.
gd2::Gd2Settings Gd2FirstStart() {
  ReportSettingsRecord look;
  report_look::SetStartLook(look);
  gd2::Gd2Settings s;
  gd2::TakeReportLook(s, look);
  return s;
}

SettingsFileCase Gd2Case() {
  using namespace gd2;
  Gd2Settings s = Gd2FirstStart();
  s.LastDataFolder = "/w/Sample";
  s.Title = "減速機";
  s.Table[0] = {"円柱１", "軸, 本体", "100", "50", "", "", "", "炭素鋼", "7.85", "2", "1.5", "2.5", "3.5", "4.5"};
  s.RowShading = 1;
  auto read = [](const std::string& work) {
    Gd2Settings s = Gd2FirstStart();
    Values v;
    v << ReadGd2SettingsFile(work, s);
    v << s.Title;
    for (const std::string& cell : s.Table[0]) v << cell;
    return v.Fields();
  };
  // Line 11 the title, 12 on the table: row 1's shape on 12, its name on
  // 13, its L1 on 14; 298 the row shading after the table.
  SettingsFileCase c{kSettingsFileName, SplitLines(ComposeGd2Settings(s)), read, 13, 298, 14, false, true,
                     {{298, "7"}, {12, "球"}}};
  c.LastRunLines = LinesFrom(11, 291);
  // The title; each row's name and material, and its shape.
  c.TextLines = {11};
  for (int row = 0; row < gd2::kRows; ++row) {
    c.TextLines.push_back(12 + gd2::kCells * row + gd2::kCellName);
    c.TextLines.push_back(12 + gd2::kCells * row + gd2::kCellMaterial);
    c.ChoiceLines.push_back(12 + gd2::kCells * row + gd2::kCellType);
  }
  c.WrittenBack = [](const std::string& work) {
    Gd2Settings s = Gd2FirstStart();
    ReadGd2SettingsFile(work, s);
    return SplitLines(ComposeGd2Settings(s));
  };
  return c;
}

SettingsFileCase PowerCase() {
  using namespace power;
  ProgramState st = StateIn("/w/");
  st.Report.TemplateExt = "ZSP";
  PowerSettings s;
  s.SetStartFolders(st);
  s.Data.UnitSI = 1;
  s.Data.ControlByTime = 1;
  PowerInputs& in = s.Data.Inputs;
  in.Title = "動力";
  in.Name[0] = "主軸";
  in.Nrpm[0] = "1500";
  in.GD2[0] = "0.125";
  in.Fuka[0] = "19.6";
  in.Seigyo = {"1", "", "2", "1200"};
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    st.Report.TemplateExt = "ZSP";
    PowerSettings s;
    Values v;
    v << ReadPowerSettings(s, st);
    const PowerInputs& d = s.Data.Inputs;
    v << s.Data.UnitSI << s.Data.ControlByTime << d.Title << d.Name[0] << d.Nrpm[0] << d.GD2[0] << d.Fuka[0];
    for (const std::string& t : d.Seigyo) v << t;
    return v.Fields();
  };
  // Line 12 the unit switch, 14 row 1's name, 15 its speed.
  // Line 13 how the run is controlled: by torques or by times.
  SettingsFileCase c{kPowerSettingsFile, SplitLines(ComposePowerSettings(s, st)), read, 14, 12, 15, true, true,
                     {{12, "7"}, {13, "7"}}};
  // The title, the two switches, the rows and the control boxes, up to the
  // report's look.
  c.LastRunLines = LinesFrom(11, FirstLookLine(c.Lines).value_or(12) - 1);
  // The title and each row's name; the two switches.
  c.TextLines = {11};
  for (int row = 0; row < power::kRows; ++row) c.TextLines.push_back(14 + 4 * row);
  c.ChoiceLines = {12, 13};
  c.WrittenBack = [](const std::string& work) {
    ProgramState st = StateIn(work);
    st.Report.TemplateExt = "ZSP";
    PowerSettings s;
    ReadPowerSettings(s, st);
    return SplitLines(ComposePowerSettings(s, st));
  };
  return c;
}

SettingsFileCase CamCurveCase() {
  using namespace cam_curve;
  ProgramState st = StateIn("/w/");
  CamCurveSettings s;
  s.SetStartValues(st);
  s.BmpFolder = "/d/bmp/";
  s.CsvFolder = "/d/csv/";
  st.Report.ReportSettings.PdfFolder = "/d/pdf/";
  st.Report.ReportSettings.FileFlag = 0;
  st.Report.ReportSettings.Title = "曲線";
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    CamCurveSettings s;
    s.SetStartValues(st);
    // A file without a data set: nothing to continue, whatever it gave.
    ReadSettings(s, st);
    const ReportSettingsRecord& rs = st.Report.ReportSettings;
    Values v;
    v << s.BmpFolder << rs.PdfFolder << s.CsvFolder << s.HtmlFolder << rs.FileFlag << rs.Title;
    return v.Fields();
  };
  // No data set: the folders from line 7, the file flag on 14; 3 the
  // preview's left.
  return {kSettingsFile, SplitLines(ComposeSettings(s, st)), read, 7, 14, 3, false, false, {{14, "7"}}};
}

SettingsFileCase FitsCase() {
  using namespace fits;
  ProgramState st = StateIn("/w/");
  HameaiSettings s;
  s.SetStartValues(st);
  s.SizeText = "45";
  s.ShaftClassText = " g6";
  s.HoleClassText = " H8";
  st.Report.ReportSettings.Title = "はめあい";
  auto read = [](const std::string& work) {
    ProgramState st = StateIn(work);
    HameaiSettings s;
    s.SetStartValues(st);
    Values v;
    v << ReadSettings(s, st);
    v << s.SizeText << s.ShaftClassText << s.HoleClassText;
    return v.Fields();
  };
  // Line 13 the size, 14 the shaft's class; 22 the row shading.
  // Line 14 the shaft's class, 15 the hole's: classes of the shipped tables.
  SettingsFileCase c{kSettingsFile, SplitLines(ComposeSettings(s, st)), read, 14, 22, 13, false, true,
                     {{14, " f99"}, {14, " zz"}, {15, " H99"}, {14, " g6, H8"}}, 0};
  c.LastRunLines = LinesFrom(13, 15);
  c.ChoiceLines = {14, 15};
  c.WrittenBack = [](const std::string& work) {
    ProgramState st = StateIn(work);
    HameaiSettings s;
    s.SetStartValues(st);
    ReadSettings(s, st);
    return SplitLines(ComposeSettings(s, st));
  };
  return c;
}

SettingsFileCase CalcCase(const CalcSettingsLayout& layout) {
  ProgramState st = StateIn("/w/");
  CalcSettings s = DefaultCalcSettings(layout);
  s.CsvFolder = "/w/Sample";
  for (int& o : s.Options) o = 1;
  for (size_t i = 0; i < s.Texts.size(); ++i) {
    // A row of the fine thread table, the kind option 1 chooses.
    s.Texts[i] = static_cast<int>(i) < layout.FirstBoxText ? "M10×1.25" : std::to_string(i) + ".5";
  }
  auto read = [&layout](const std::string& work) {
    ProgramState st = StateIn(work);
    CalcSettings s = DefaultCalcSettings(layout);
    Values v;
    v << ReadCalcSettings(layout, s, st);
    for (int o : s.Options) v << o;
    for (const std::string& t : s.Texts) v << t;
    return v.Fields();
  };
  // The options from line 9, then the texts; the first box's line.
  const int firstBox = 9 + static_cast<int>(layout.OptionChoices.size()) + layout.FirstBoxText;
  SettingsFileCase c{layout.FileName, SplitLines(ComposeCalcSettings(layout, s, st)), read, firstBox, 9, firstBox,
                     true, true, {{9, "7"}}};
  c.LastRunLines = LinesFrom(9, 9 + static_cast<int>(layout.OptionChoices.size()) + layout.TextLines - 1);
  const int firstText = 9 + static_cast<int>(layout.OptionChoices.size());
  c.ChoiceLines = LinesFrom(9, firstText - 1);
  // A list's text that names a row of a table (the bolt's thread) is a
  // choice among the table's rows.
  const std::vector<int> listTexts = LinesFrom(firstText, firstText + layout.FirstBoxText - 1);
  (layout.ListNames ? c.ChoiceLines : c.TextLines).insert((layout.ListNames ? c.ChoiceLines : c.TextLines).end(),
                                                          listTexts.begin(), listTexts.end());
  c.WrittenBack = [&layout](const std::string& work) {
    ProgramState st = StateIn(work);
    CalcSettings s = DefaultCalcSettings(layout);
    ReadCalcSettings(layout, s, st);
    return SplitLines(ComposeCalcSettings(layout, s, st));
  };
  return c;
}

std::vector<SettingsFileCase> EveryCalculator() {
  return {ShaftCase(),
          SpringCase<testing_kinds::CompressionFiles>(),
          SpringCase<testing_kinds::TensionFiles>(),
          SpringCase<testing_kinds::TorsionFiles>(),
          CamCase(),
          LinkageCase(),
          GearCase(),
          ChainCase(),
          BeltCase(),
          Gd2Case(),
          PowerCase(),
          CamCurveCase(),
          FitsCase(),
          CalcCase(BoltSettingsLayout()),
          CalcCase(BearingSettingsLayout())};
}

// A work folder holding the shipped tables, whose rows some choices name.
struct WorkFolder {
  TempFolder dir;
  WorkFolder() {
    for (const auto& table : std::filesystem::directory_iterator(testing_paths::ShippedData("Default"))) {
      std::filesystem::copy_file(table.path(), dir.path() + table.path().filename().string());
    }
  }
  std::string path() const { return dir.path(); }
};

// The bytes of a settings file as the suite writes them (UTF-8 after its
// mark, CR LF).
std::string FileOf(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& l : lines) content += l + "\r\n";
  return FileBytes(content, FileForm::Own);
}

// What a damage leaves of the data set.
enum class Left {
  Nothing,           // the start's values
  DataSetIfOutside,  // the start's where the damage lies in the data set, else the written
  EitherWhole,       // the written or the start's, whole
};

struct Damage {
  const char* What;
  std::function<std::string(const SettingsFileCase&)> Bytes;
  // The start of the message that names it; the line the case gives.
  std::function<std::string(const SettingsFileCase&)> Named;
  Left Leaves;
};

std::string Head(const SettingsFileCase& c) { return "設定ファイル（" + c.File + "）"; }

std::vector<Damage> Damages() {
  auto replaced = [](const SettingsFileCase& c, int line, const std::string& text) {
    auto lines = c.Lines;
    lines[static_cast<size_t>(line - 1)] = text;
    return FileOf(lines);
  };
  return {
      {"a line end lost",
       [](const SettingsFileCase& c) {
         auto lines = c.Lines;
         const auto at = static_cast<size_t>(c.JoinAfter - 1);
         lines[at] += lines[at + 1];
         lines.erase(lines.begin() + static_cast<long>(at) + 1);
         return FileOf(lines);
       },
       [](const SettingsFileCase& c) { return Head(c) + "の"; }, Left::Nothing},
      {"a byte that is no character on a whole-number line",
       [](const SettingsFileCase& c) {
         auto lines = c.Lines;
         lines[static_cast<size_t>(c.WholeLine - 1)].insert(0, "\x01\x01");
         std::string bytes = FileOf(lines);
         // Made here so that no writer can mend it: 0xFF begins no character.
         const size_t mark = bytes.find("\x01\x01");
         bytes.replace(mark, 2, "\xFF");
         return bytes;
       },
       [](const SettingsFileCase& c) { return Head(c) + "の" + std::to_string(c.WholeLine) + "行目に読めない文字があります．"; },
       Left::DataSetIfOutside},
      {"a text on a whole-number line", [=](const SettingsFileCase& c) { return replaced(c, c.WholeLine, "abc"); },
       [](const SettingsFileCase& c) { return Head(c) + "の" + std::to_string(c.WholeLine) + "行目が読み込めません．"; },
       Left::Nothing},
      {"a text on a real-number line", [=](const SettingsFileCase& c) { return replaced(c, c.RealLine, "abc"); },
       [](const SettingsFileCase& c) { return Head(c) + "の" + std::to_string(c.RealLine) + "行目が読み込めません．"; },
       Left::Nothing},
      {"two whole numbers joined on a whole-number line",
       [=](const SettingsFileCase& c) { return replaced(c, c.WholeLine, "01"); },
       [](const SettingsFileCase& c) { return Head(c) + "の" + std::to_string(c.WholeLine) + "行目が読み込めません．"; },
       Left::Nothing},
      {"a number of 100,000 digits on a real-number line",
       [=](const SettingsFileCase& c) { return replaced(c, c.RealLine, std::string(100000, '7')); },
       [](const SettingsFileCase& c) { return Head(c) + "の" + std::to_string(c.RealLine) + "行目が読み込めません．"; },
       Left::Nothing},
      {"a file cut at half",
       [](const SettingsFileCase& c) {
         return FileOf({c.Lines.begin(), c.Lines.begin() + static_cast<long>(c.Lines.size() / 2 + 1)});
       },
       [](const SettingsFileCase& c) {
         return Head(c) + "の" + std::to_string(c.Lines.size() / 2 + 2) + "行目から後がありません．";
       },
       Left::EitherWhole},
      {"an empty file", [](const SettingsFileCase&) { return std::string(); },
       [](const SettingsFileCase& c) { return Head(c) + "が空です．"; }, Left::Nothing},
  };
}

TEST(EverySettingsFile, ReadsBackAsWrittenWithoutAWord) {
  for (const SettingsFileCase& c : EveryCalculator()) {
    SCOPED_TRACE(c.File);
    WorkFolder dir;
    ScopedFakePlatform fake;
    const auto fresh = c.Read(dir.path());
    WriteBytes(dir.path() + c.File, FileOf(c.Lines));
    const auto written = c.Read(dir.path());
    EXPECT_TRUE(fake->messages.empty());
    // The sample's values are not a first start's, so a damage shows.
    EXPECT_NE(written, fresh);
  }
}

// A settings file an older version wrote in CP932, and one an editor saved
// in UTF-8 without the mark: each reads as the suite's own form does,
// without a word.
TEST(EverySettingsFile, ReadsAsWrittenInCp932AndInUtf8WithoutItsMark) {
  for (const SettingsFileCase& c : EveryCalculator()) {
    std::string content;
    for (const std::string& l : c.Lines) content += l + "\r\n";
    for (const auto& [form, bytes] : {std::pair{"CP932", Utf8ToCp932(content)}, std::pair{"UTF-8", content}}) {
      SCOPED_TRACE(c.File + " in " + form);
      WorkFolder dir;
      ScopedFakePlatform fake;
      WriteBytes(dir.path() + c.File, FileOf(c.Lines));
      const auto written = c.Read(dir.path());
      WriteBytes(dir.path() + c.File, bytes);
      EXPECT_EQ(c.Read(dir.path()), written);
      EXPECT_TRUE(fake->messages.empty()) << fake->LastMessage().prompt;
    }
  }
}

TEST(EverySettingsFile, DamageIsNamedAndNoValueIsShiftedOrZeroed) {
  for (const SettingsFileCase& c : EveryCalculator()) {
    for (const Damage& d : Damages()) {
      SCOPED_TRACE(c.File + ": " + d.What);
      WorkFolder dir;
      ScopedFakePlatform fake;
      const auto fresh = c.Read(dir.path());
      WriteBytes(dir.path() + c.File, FileOf(c.Lines));
      const auto written = c.Read(dir.path());
      fake->messages.clear();
      WriteBytes(dir.path() + c.File, d.Bytes(c));
      const auto read = c.Read(dir.path());
      EXPECT_EQ(fake->messages.size(), 1u);
      const FakePlatform::Message said = fake->LastMessage();
      EXPECT_EQ(said.title, kSettingsCheckTitle);
      EXPECT_EQ(said.prompt.rfind(d.Named(c), 0), 0u) << said.prompt;
      // Each value is the written one or the start's, never another line's
      // or a zero.
      EXPECT_EQ(read.size(), fresh.size());
      for (size_t i = 0; i < read.size() && i < fresh.size(); ++i) {
        EXPECT_TRUE(read[i] == fresh[i] || read[i] == written[i]) << i << ": " << read[i];
      }
      switch (d.Leaves) {
        case Left::Nothing:
          EXPECT_EQ(read, fresh);
          break;
        case Left::DataSetIfOutside:
          if (c.HasDataSet) {
            EXPECT_EQ(read, c.WholeLineInDataSet ? fresh : written);
          }
          break;
        case Left::EitherWhole:
          if (c.HasDataSet) {
            EXPECT_TRUE(read == fresh || read == written);
          }
          break;
      }
    }
  }
}

// A line that holds what its place may not (a choice out of its range, a
// row its table does not have, a class its table does not know, a text in a
// number box) is named by its line, and nothing from it is taken.
TEST(EverySettingsFile, ALineOutOfWhatItMayHoldIsNamed) {
  for (const SettingsFileCase& c : EveryCalculator()) {
    ASSERT_FALSE(c.OutOfRange.empty()) << c.File;
    for (const auto& [line, text] : c.OutOfRange) {
      SCOPED_TRACE(c.File + ": line " + std::to_string(line) + " \"" + text + "\"");
      WorkFolder dir;
      ScopedFakePlatform fake;
      const auto fresh = c.Read(dir.path());
      auto lines = c.Lines;
      lines[static_cast<size_t>(line - 1)] = text;
      WriteBytes(dir.path() + c.File, FileOf(lines));
      const auto read = c.Read(dir.path());
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->LastMessage().title, kSettingsCheckTitle);
      EXPECT_EQ(fake->LastMessage().prompt.rfind(Head(c) + "の" + std::to_string(line) + "行目が読み込めません．", 0), 0u)
          << fake->LastMessage().prompt;
      if (c.HasDataSet) {
        EXPECT_EQ(read, fresh);
      }
    }
  }
}

// Each line of the last run written "1,450" (a thousands separator, or two
// values joined at a comma) and "1.5" (a fraction): a place that holds a
// text takes either whole; one that holds a number or a box's text names
// "1,450" and takes 1.5; one that holds a choice, a count or a whole
// number names both. A line named leaves the start a first start's; what
// is taken shows whole in the file written back from the read. Never the
// "1" before the comma, nor a choice rounded to its neighbour.
TEST(EverySettingsFile, ALastRunLineWithACommaOrAFractionIsNamedOrTakenWhole) {
  for (const SettingsFileCase& c : EveryCalculator()) {
    if (!c.HasDataSet) continue;
    ASSERT_FALSE(c.LastRunLines.empty()) << c.File;
    WorkFolder dir;
    ScopedFakePlatform fake;
    const auto fresh = c.Read(dir.path());
    auto among = [](const std::vector<int>& lines, int line) {
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (const std::string text : {"1,450", "1.5"}) {
      for (const int line : c.LastRunLines) {
        SCOPED_TRACE(c.File + ": line " + std::to_string(line) + " \"" + text + "\"");
        const bool aText = among(c.TextLines, line);
        const bool aChoice = among(c.ChoiceLines, line);
        auto lines = c.Lines;
        lines[static_cast<size_t>(line - 1)] = text;
        WriteBytes(dir.path() + c.File, FileOf(lines));
        fake->messages.clear();
        const auto read = c.Read(dir.path());
        if (!fake->messages.empty()) {
          ASSERT_EQ(fake->messages.size(), 1u);
          EXPECT_EQ(fake->LastMessage().prompt.rfind(Head(c) + "の" + std::to_string(line) + "行目が読み込めません．", 0),
                    0u)
              << fake->LastMessage().prompt;
          EXPECT_EQ(read, fresh);
          if (c.PlacesGiven) {
            EXPECT_FALSE(aText) << "a text place named";
            EXPECT_TRUE(aChoice || text == "1,450") << "a number place named 1.5";
          }
          continue;
        }
        if (c.PlacesGiven) {
          EXPECT_TRUE(aText || (!aChoice && text == "1.5")) << "taken";
        }
        const auto back = c.WrittenBack(dir.path());
        ASSERT_GE(back.size(), static_cast<size_t>(line));
        const std::string kept = LineCursor::ValueItem(back[static_cast<size_t>(line - 1)]);
        EXPECT_TRUE(kept == text || (text == "1.5" && ParseNumberText(kept) == 1.5)) << kept;
      }
    }
  }
}

// A table its calculator refuses (a row written twice) cannot say whether a
// line of the last data set names one of its rows, and says what is wrong
// itself: the settings file is not blamed, the line is kept as written and
// the file written back from the read is the file as it was, and the last
// run is offered to continue once the table reads again. The start could
// not offer that run, so a session began from a first start's data: its
// end keeps the waiting run as it was read (StoreLastRun), and the run is
// whole when the table reads again. A spring goes on only with its
// material table, so only what it read is written back.
struct RefusedTableCase {
  std::string Table;
  SettingsFileCase Settings;
  // Reads the settings file as the start does: whether the last run may be
  // continued, and the file the end writes after a session from a first
  // start's data (`session`) or from what was read.
  std::function<std::pair<bool, std::string>(const std::string& workPath, bool session)> ReadAndWriteBack;
};

template <typename Kind>
std::pair<bool, std::string> SpringReadAndWriteBack(const std::string& work, bool) {
  ProgramState st = StateIn(work);
  typename Kind::Settings s;
  typename Kind::Data d;
  const bool lastRun = Kind::ReadSettings(s, d, st);
  return std::pair{lastRun, Kind::ComposeSettings(s, d, st)};
}

std::vector<RefusedTableCase> RefusedTableCases() {
  const auto chain = [](const std::string& work, bool session) {
    ProgramState st = StateIn(work);
    ChainSettings s;
    const bool lastRun = ReadChainSettings(s, st);
    if (session) StoreLastRun(s.Inputs, ChainInputs{}, s.LastRunWaits);
    return std::pair{lastRun, ComposeChainSettings(s, st)};
  };
  const auto belt = [](const std::string& work, bool session) {
    ProgramState st = StateIn(work);
    BeltSettings s;
    const bool lastRun = ReadBeltSettings(s, st);
    if (session) StoreLastRun(s.Record, BeltRecord{}, s.LastRunWaits);
    return std::pair{lastRun, ComposeBeltSettings(s, st)};
  };
  using namespace testing_kinds;
  return {{"CHAIN.CSV", ChainCase(), chain},
          {"CHAIN_T.CSV", ChainCase(), chain},
          {"BELT.CSV", BeltCase(), belt},
          {"MAT_BANE.CSV", SpringCase<CompressionFiles>(), SpringReadAndWriteBack<CompressionFiles>},
          {"MAT_BANE.CSV", SpringCase<TensionFiles>(), SpringReadAndWriteBack<TensionFiles>},
          {"MAT_BANE3.CSV", SpringCase<TorsionFiles>(), SpringReadAndWriteBack<TorsionFiles>}};
}

// The work folder's `table` with its last row once more, as a spreadsheet's
// copied row: refused. Gives the table as it was.
std::string RefuseTable(const std::string& table) {
  const std::string rows = ReadBytes(table);
  std::string last = rows.substr(0, rows.find_last_not_of("\r\n") + 1);
  last = last.substr(last.find_last_of('\n') + 1);
  WriteBytes(table, rows + last + "\r\n");
  return rows;
}

TEST(EverySettingsFile, AChoiceOfARefusedTableIsKeptAsWritten) {
  for (const RefusedTableCase& c : RefusedTableCases()) {
    SCOPED_TRACE(c.Settings.File + " with " + c.Table);
    WorkFolder dir;
    const std::string table = dir.path() + c.Table;
    const std::string rows = RefuseTable(table);
    WriteBytes(dir.path() + c.Settings.File, FileOf(c.Settings.Lines));
    ScopedFakePlatform fake;
    const auto [lastRun, written] = c.ReadAndWriteBack(dir.path(), false);
    EXPECT_TRUE(fake->messages.empty()) << fake->LastMessage().prompt;
    EXPECT_FALSE(lastRun);
    EXPECT_EQ(SplitLines(written), c.Settings.Lines);
    const auto [notOffered, afterSession] = c.ReadAndWriteBack(dir.path(), true);
    EXPECT_FALSE(notOffered);
    EXPECT_EQ(SplitLines(afterSession), c.Settings.Lines);

    WriteBytes(table, rows);
    const auto [mended, again] = c.ReadAndWriteBack(dir.path(), false);
    EXPECT_TRUE(mended);
    EXPECT_EQ(SplitLines(again), c.Settings.Lines);
    EXPECT_TRUE(fake->messages.empty());
  }
}


// The look lines refused in each way: one value the report window does not
// show, and a line whose shape shows a lost line end.
struct LookDamage {
  int Offset;  // from the font size's line
  const char* Text;
  bool Shape;
};
constexpr LookDamage kLookDamages[] = {
    {0, " 8.25 ", false}, {1, " 100.5 ", false}, {2, "nan", false}, {3, "inf", false},
    {4, " -1 ", false},   {5, " .45 ", false},   {0, " 8  10 ", true}, {4, "abc", true},
};

// A look line refused for its value alone is named and starts at the
// start's look; the last data set is taken and offered as written, without
// a word of it. A look line whose shape shows a lost line end keeps the
// caution of the whole file: the data set is a first start's, and the
// message says so.
TEST(EverySettingsFile, ALookLineOffItsListLeavesTheLastRun) {
  for (const SettingsFileCase& c : EveryCalculator()) {
    const auto font = FirstLookLine(c.Lines);
    if (!font) {
      EXPECT_FALSE(c.HasDataSet) << c.File;  // the cam curve editor keeps no look
      continue;
    }
    for (const LookDamage& d : kLookDamages) {
      const int line = *font + d.Offset;
      SCOPED_TRACE(c.File + ": line " + std::to_string(line) + " \"" + d.Text + "\"");
      WorkFolder dir;
      ScopedFakePlatform fake;
      const auto fresh = c.Read(dir.path());
      WriteBytes(dir.path() + c.File, FileOf(c.Lines));
      const auto written = c.Read(dir.path());
      auto lines = c.Lines;
      lines[static_cast<size_t>(line - 1)] = d.Text;
      WriteBytes(dir.path() + c.File, FileOf(lines));
      const auto read = c.Read(dir.path());
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->LastMessage().title, kSettingsCheckTitle);
      const std::string named = Head(c) + "の" + std::to_string(line) + "行目が読み込めません．";
      if (d.Shape) {
        EXPECT_EQ(fake->LastMessage().prompt,
                  named + "前回終了時のデータは読み込めませんでした．読み込めなかった設定は既定の値で始めます．");
        EXPECT_EQ(read, fresh);
      } else {
        EXPECT_EQ(fake->LastMessage().prompt, named + "読み込めなかった設定は既定の値で始めます．");
        EXPECT_EQ(read, written);
      }
    }
  }
}

// With the last run waiting for its refused table as well, a look line
// refused for its value is the one thing the settings file is named for:
// the run still waits, and the file written back is the file as it was but
// for that line, which holds the start's look (as the sample's does).
TEST(EverySettingsFile, ALookLineOffItsListWithTheLastRunWaiting) {
  for (const RefusedTableCase& c : RefusedTableCases()) {
    const int font = FirstLookLine(c.Settings.Lines).value_or(0);
    ASSERT_GT(font, 0) << c.Settings.File;
    for (const LookDamage& d : kLookDamages) {
      const int line = font + d.Offset;
      SCOPED_TRACE(c.Settings.File + " with " + c.Table + ": line " + std::to_string(line) + " \"" + d.Text + "\"");
      WorkFolder dir;
      RefuseTable(dir.path() + c.Table);
      auto lines = c.Settings.Lines;
      lines[static_cast<size_t>(line - 1)] = d.Text;
      WriteBytes(dir.path() + c.Settings.File, FileOf(lines));
      ScopedFakePlatform fake;
      const auto [lastRun, written] = c.ReadAndWriteBack(dir.path(), true);
      EXPECT_FALSE(lastRun);
      ASSERT_EQ(fake->messages.size(), 1u);
      const std::string named = Head(c.Settings) + "の" + std::to_string(line) + "行目が読み込めません．";
      EXPECT_EQ(fake->LastMessage().prompt.rfind(named, 0), 0u) << fake->LastMessage().prompt;
      if (d.Shape) {
        EXPECT_NE(fake->LastMessage().prompt.find("前回終了時のデータは読み込めませんでした．"), std::string::npos);
        continue;
      }
      EXPECT_EQ(fake->LastMessage().prompt, named + "読み込めなかった設定は既定の値で始めます．");
      EXPECT_EQ(SplitLines(written), c.Settings.Lines);
    }
  }
}

// A line end lost among the title block's lines (the delimiters, the title
// and the comment at the file's end) moves every line after it up one
// place: the file is named, and the start goes on from a first start's
// values for the block.
TEST(EverySettingsFile, ALineEndLostInTheTitleBlockIsNamed) {
  for (const SettingsFileCase& c : EveryCalculator()) {
    if (c.DelimiterFromEnd == 0) continue;
    for (int joined = 0; joined < 3; ++joined) {
      SCOPED_TRACE(c.File + ": delimiter " + std::to_string(joined));
      WorkFolder dir;
      ScopedFakePlatform fake;
      auto lines = c.Lines;
      const size_t at = lines.size() - static_cast<size_t>(c.DelimiterFromEnd) + static_cast<size_t>(joined);
      lines[at] = "<" + lines[at] + "-" + lines[at + 1] + ">";
      lines.erase(lines.begin() + static_cast<long>(at) + 1);
      WriteBytes(dir.path() + c.File, FileOf(lines));
      c.Read(dir.path());
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->LastMessage().title, kSettingsCheckTitle);
      EXPECT_EQ(fake->LastMessage().prompt.rfind(Head(c) + "の", 0), 0u) << fake->LastMessage().prompt;
    }
  }
}

// A settings file that is there but cannot be read (a folder in its
// place; root reads any file, so no permission test would tell) is named,
// and the start is a first start's, offering no continuation.
TEST(EverySettingsFile, AFileThatCannotBeReadIsNamed) {
  for (const SettingsFileCase& c : EveryCalculator()) {
    SCOPED_TRACE(c.File);
    WorkFolder dir;
    ScopedFakePlatform fake;
    const auto fresh = c.Read(dir.path());
    ASSERT_TRUE(fake->messages.empty());
    std::filesystem::create_directory(dir.path() + c.File);
    const auto read = c.Read(dir.path());
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->LastMessage().title, kSettingsCheckTitle);
    EXPECT_EQ(fake->LastMessage().prompt.rfind(Head(c) + "が読み込めません．", 0), 0u) << fake->LastMessage().prompt;
    EXPECT_EQ(read, fresh);
  }
}

}  // namespace
}  // namespace zel
