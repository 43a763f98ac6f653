// The gear data file's layout and the settings file's lines: round trips
// in both layouts, files that end early, a foreign tag, a list index
// outside its list, and the settings tail.
#include <gtest/gtest.h>

#include "common/report_look.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "gear/files/gear_data_file.h"
#include "gear/files/gear_settings.h"
#include "gear/files/gear_undo.h"

namespace zel {
namespace {

GearInputs Sample() {
  GearInputs in;
  in.Pair = {"2.5", "15", "40", "0.3", "-0.25"};
  in.Width = {"20", "1.5"};
  in.Relief = {"0.5", "0"};
  in.Speed = "1200";
  in.Mat = {3, 7};
  in.Kamiai = 2;
  in.Seido = 6;
  in.Dounendo = 14;
  in.Arasa = 0;
  in.SF = "1.3";
  in.SH = "1";
  in.JunkatuN = 0;
  in.OndoN = 5;
  in.DistHosei = "0.25";
  in.Siji = 3;
  return in;
}

std::optional<DataFileFrame> Parse(const std::string& content, const std::string& name, GearInputs& out,
                                   DataFileStatus* status = nullptr) {
  return ParseDataFile(GearDataKind(), SplitLines(content), name,
                       [&](LineCursor& in, bool previous) { return ReadGearBody(in, out, previous); }, status);
}

std::string Compose(const GearInputs& in, const std::string& name, const std::string& comment) {
  return ComposeDataFile(GearDataKind(), name, "Ver8",
                         [&](TextWriter& w, bool previous) { WriteGearBody(w, in, previous); }, "題", comment);
}

// The support method stands on the first reserved line, counted from 1; the
// previous layout has no place for it, and its read says none.
TEST(GearDataFile, RoundTripsInBothLayouts) {
  for (const std::string name : {"a.Z8GR", "a.gr1"}) {
    const std::string text = Compose(Sample(), name, "一\r\n\r\n三");
    const auto lines = SplitLines(text);
    EXPECT_EQ(lines[1], "Z8GR");
    EXPECT_EQ(lines.size(), name == "a.gr1" ? 31u : 36u);
    if (name == "a.Z8GR") {
      EXPECT_EQ(TrimBlanks(lines[27]), "4");
      for (size_t i = 28; i < 32; ++i) EXPECT_EQ(lines[i], "0");
    }
    GearInputs back;
    const auto frame = Parse(text, name, back);
    ASSERT_TRUE(frame) << name;
    GearInputs expected = Sample();
    if (name == "a.gr1") expected.Siji = std::nullopt;
    EXPECT_EQ(back, expected);
    EXPECT_EQ(frame->Title, "題");
    EXPECT_EQ(frame->Comment, "一\r\n\r\n三");
  }
}

TEST(GearDataFile, FilesEndingAfterTheirBodyKeepTitleAndComment) {
  std::string text = Compose(Sample(), "a.Z8GR", "c");
  auto lines = SplitLines(text);
  std::string cut;
  for (size_t i = 0; i < 32; ++i) cut += lines[i] + "\r\n";  // through the five "0" lines
  GearInputs back;
  auto frame = Parse(cut, "a.Z8GR", back);
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->HasReport);
  // The previous layout ends after line 27.
  std::string old;
  for (size_t i = 0; i < 27; ++i) old += lines[i] + "\r\n";
  frame = Parse(old, "a.GR1", back);
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->HasReport);
  // Cut inside the body or the five lines: not understood.
  DataFileStatus status;
  std::string inner;
  for (size_t i = 0; i < 29; ++i) inner += lines[i] + "\r\n";
  EXPECT_FALSE(Parse(inner, "a.Z8GR", back, &status));
  EXPECT_EQ(status, DataFileStatus::NotUnderstood);
}

TEST(GearDataFile, LineOneDecidesTheKind) {
  std::string text = Compose(Sample(), "a.Z8GR", "c");
  auto lines = SplitLines(text);
  lines[1] = "Z8JK";
  std::string other;
  for (const auto& l : lines) other += l + "\r\n";
  GearInputs back;
  EXPECT_TRUE(Parse(other, "a.Z8GR", back));
  lines[0] = "Korvanaゼルヴァ・軸の応力計算";
  other.clear();
  for (const auto& l : lines) other += l + "\r\n";
  DataFileStatus status;
  EXPECT_FALSE(Parse(other, "a.Z8GR", back, &status));
  EXPECT_EQ(status, DataFileStatus::Refused);
}

// A file written before the support method was kept holds 0 on its first
// reserved line: it says none, and the lines read as they did.
TEST(GearDataFile, AnEarlierFileSaysNoSupportMethod) {
  auto lines = SplitLines(Compose(Sample(), "a.Z8GR", "c"));
  lines[27] = "0";
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  GearInputs back;
  ASSERT_TRUE(Parse(text, "a.Z8GR", back));
  GearInputs expected = Sample();
  expected.Siji = std::nullopt;
  EXPECT_EQ(back, expected);
  EXPECT_EQ(SupportKeptText(3), "データに歯車の支持方法がありません．今の「片持ち支持」のままにしました．");
}

// The module and the shifts stand on their lines as numbers, which every
// reader takes; where one of those numbers would not give back its box's
// text as it was typed, the second reserved line keeps the three texts, and
// the third the pins typed in place of the ideal ones. A read shows them
// again. A kept text that is not the number of its line (a file edited by
// hand, a line moved) is named.
TEST(GearDataFile, ReservedLinesKeepTheBoxesAsTyped) {
  using Pins = std::optional<std::array<std::string, 2>>;
  const struct {
    std::array<std::string, 3> typed;  // m, x1, x2
    Pins pins;
    std::array<std::string, 3> numbers;
    std::string kept, keptPins;
  } cases[] = {
      {{"2.5", "0.3", "-0.25"}, {}, {" 2.5 ", " .3 ", "-.25 "}, "0", "0"},
      {{"2.50", "0.000012", "0"}, {}, {" 2.5 ", " 1.2E-05 ", " 0 "}, "2.50;0.000012;0", "0"},
      {{"", "-", "."}, Pins{{"3.5", ""}}, {" 0 ", " 0 ", " 0 "}, ";-;.", "3.5;"},
      {{"02", "-0", "-.5"}, Pins{{"3.4787", "4"}}, {" 2 ", " 0 ", "-.5 "}, "02;-0;-.5", "3.4787;4"},
  };
  for (const auto& c : cases) {
    GearInputs in = Sample();
    in.Pair = {c.typed[0], "15", "40", c.typed[1], c.typed[2]};
    in.Pins = c.pins;
    const auto lines = SplitLines(Compose(in, "a.Z8GR", "c"));
    EXPECT_EQ(lines[3] + "|" + lines[6] + "|" + lines[7], c.numbers[0] + "|" + c.numbers[1] + "|" + c.numbers[2]);
    EXPECT_EQ(lines[28] + "|" + lines[29] + "|" + lines[30] + "|" + lines[31], c.kept + "|" + c.keptPins + "|0|0");
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    GearInputs back;
    ASSERT_TRUE(Parse(text, "a.Z8GR", back)) << c.kept;
    EXPECT_EQ(back, in) << c.kept;
  }
  // The previous layout has no place for them: the numbers' own form, and
  // the pins the geometry gives.
  GearInputs in = Sample();
  in.Pair = {"2.50", "15", "40", "0.000012", "."};
  in.Pins = {{"3.5", "3.5"}};
  GearInputs back;
  ASSERT_TRUE(Parse(Compose(in, "a.gr1", "c"), "a.gr1", back));
  EXPECT_EQ(back.Pair, (std::array<std::string, 5>{"2.5", "15", "40", "1.2E-05", "0"}));
  EXPECT_FALSE(back.Pins);

  in = Sample();
  in.Pair[0] = "2.50";
  auto lines = SplitLines(Compose(in, "a.Z8GR", "c"));
  for (const auto& [line, value] : std::vector<std::pair<size_t, std::string>>{
           {28, "2.6;0.3;-0.25"}, {28, "2.50;0.3"}, {28, "2.50;abc;-0.25"}, {28, "2.50;0.3;-0.25;1"}, {28, ""},
           {29, "3.5"}, {29, "1,450;2"}, {29, "1;2;3"}, {30, "1"}}) {
    auto changed = lines;
    changed[line] = value;
    std::string text;
    for (const auto& l : changed) text += l + "\r\n";
    DataFileStatus status;
    DataFileFault fault;
    EXPECT_FALSE(ParseDataFile(GearDataKind(), SplitLines(text), "a.Z8GR",
                               [&](LineCursor& c, bool previous) { return ReadGearBody(c, back, previous); }, &status,
                               &fault))
        << line << " " << value;
    EXPECT_EQ(fault.Line, static_cast<int>(line) + 1) << value;
  }
}

TEST(GearDataFile, IndexOutsideItsListOrTextWhereANumberStandsIsRefused) {
  auto lines = SplitLines(Compose(Sample(), "a.Z8GR", "c"));
  // Line 28 the support method (0 none, 1 to 4), line 29 a reserved 0.
  for (const auto& [line, value] : std::vector<std::pair<size_t, std::string>>{
           {15, "5"}, {19, "7"}, {24, "2"}, {3, "abc"}, {13, "x"}, {25, "6"}, {27, "5"}, {27, "-1"}, {27, "1.5"},
           {28, "1"}}) {
    auto changed = lines;
    changed[line] = value;
    std::string text;
    for (const auto& l : changed) text += l + "\r\n";
    GearInputs back;
    EXPECT_FALSE(Parse(text, "a.Z8GR", back)) << line;
  }
}

// A material row the table at hand lacks (a file made with a longer table)
// is read as row 1, as the grid shows it, and the read names each.
TEST(GearDataFile, MaterialRowsTheTableLacksBecomeRowOne) {
  const std::string pinion5 = "データの小歯車の材料（番号 5）が材料ファイル（MAT_GEAR.CSV）にありません．代わりに番号 1 の材料を選びました．";
  const std::string gear7 = "データの大歯車の材料（番号 7）が材料ファイル（MAT_GEAR.CSV）にありません．代わりに番号 1 の材料を選びました．";
  const struct {
    std::array<int, 2> stored;
    int rows;
    std::array<int, 2> taken;
    std::string message;
  } cases[] = {
      {{5, 7}, 7, {5, 7}, ""},
      {{5, 7}, 6, {5, 1}, gear7},
      {{5, 7}, 4, {1, 1}, pinion5 + "\r\n" + gear7},
      {{0, 2}, 4, {1, 2}, "データの小歯車の材料（番号 0）が材料ファイル（MAT_GEAR.CSV）にありません．代わりに番号 1 の材料を選びました．"},
      {{100, 100}, 0, {100, 100}, ""},  // no rows at all: the start has said so
  };
  for (const auto& c : cases) {
    GearInputs in = Sample();
    in.Mat = c.stored;
    EXPECT_EQ(MissingRowsText(TakeListedMaterials(in, c.rows)), c.message) << c.rows;
    EXPECT_EQ(in.Mat, c.taken) << c.rows;
  }
}

TEST(GearUndo, PagesOfTheItems) {
  EXPECT_EQ(GearUndoPagesOf(7).Tab1, 1);
  EXPECT_EQ(GearUndoPagesOf(9).Tab2, -1);
  EXPECT_EQ(GearUndoPagesOf(15).Tab2, 0);
  EXPECT_EQ(GearUndoPagesOf(28).Tab2, 1);
  EXPECT_EQ(GearUndoPagesOf(28).Tab1, 2);
  EXPECT_EQ(GearUndoPagesOf(29).Tab1, -1);
  EXPECT_GT(GearUndoConfig().MaxSteps, 32767);
}

std::vector<std::string> SettingsLines(const GearSettings& s, const ProgramState& st) {
  return SplitLines(ComposeGearSettings(s, st));
}

TEST(GearSettingsFile, RoundTripAndShortFiles) {
  ProgramState st;
  report_look::SetStartLook(st.Report.ReportSettings);
  GearSettings s;
  s.Inputs = Sample();
  s.GearView = 2;
  s.DrawMode = 1;
  s.Hasaki = 1;
  st.StartUp.LayerNames[2] = "PITCH";
  st.Report.ReportSettings.Title = "題";
  st.Report.ReportSettings.Comment = "一\r\n二";
  st.Report.ReportSettings.TemplateName = "Default.ZSG";
  const auto lines = SettingsLines(s, st);
  ASSERT_GE(lines.size(), 71u);
  EXPECT_EQ(ParseNumberText(lines[14]), 2.5);

  ProgramState st2;
  GearSettings back;
  ApplyGearSettings(lines, back, st2);
  GearInputs expected = Sample();
  expected.Pair = {"2.5", "15", "40", "0.3", "-0.25"};
  EXPECT_EQ(back.Inputs, expected);
  EXPECT_EQ(back.Inputs.Siji, 3);
  EXPECT_EQ(back.GearView, 2);
  EXPECT_EQ(back.DrawMode, 1);
  EXPECT_EQ(back.Hasaki, 1);
  EXPECT_EQ(st2.StartUp.LayerNames[2], "PITCH");
  EXPECT_EQ(st2.Report.ReportSettings.Comment, "一\r\n二");
  EXPECT_EQ(st2.Report.ReportSettings.TemplateName, "Default.ZSG");

  // 39 lines: the gear data, the defaults for the rest (the support method
  // is in the tail).
  ProgramState st3;
  GearSettings shortFile;
  ApplyGearSettings({lines.begin(), lines.begin() + 39}, shortFile, st3);
  expected.Siji = 0;
  EXPECT_EQ(shortFile.Inputs, expected);
  EXPECT_EQ(shortFile.DrawMode, 0);
  EXPECT_EQ(st3.StartUp.LayerNames[2], "");

  // A tail of 9 lines keeps the defaults; of 10, the comment is the tenth.
  for (size_t tail : {9u, 10u}) {
    ProgramState st4;
    st4.Report.ReportSettings.Title = "前";
    GearSettings t;
    ApplyGearSettings({lines.begin(), lines.begin() + 61 + static_cast<long>(tail)}, t, st4);
    EXPECT_EQ(st4.Report.ReportSettings.Title, tail == 9 ? "前" : "題") << tail;
    EXPECT_EQ(st4.Report.ReportSettings.Comment, tail == 9 ? "" : "一") << tail;
  }
  // A comment of 150 lines comes back whole.
  std::string longComment;
  for (int i = 0; i < 150; ++i) longComment += (i ? "\r\n" : "") + std::to_string(i);
  st.Report.ReportSettings.Comment = longComment;
  ProgramState st5;
  GearSettings l;
  ApplyGearSettings(SettingsLines(s, st), l, st5);
  EXPECT_EQ(st5.Report.ReportSettings.Comment, longComment);
}

// The support method is kept on the tail's reserved text line, counted
// from 1; an older file's line is empty and starts with the first method.
TEST(GearSettingsFile, TheSupportMethodIsOnTheReservedTextLine) {
  ProgramState st;
  report_look::SetStartLook(st.Report.ReportSettings);
  GearSettings s;
  s.Inputs = Sample();
  auto lines = SettingsLines(s, st);
  EXPECT_EQ(lines[61], "4");
  s.Inputs.Pins = {{"3.5", ""}};
  EXPECT_EQ(SettingsLines(s, st)[61], "4;3.5;");
  // After a ";" the pins typed; a line of another hand gives none.
  using Pins = std::optional<std::array<std::string, 2>>;
  const struct {
    std::string written;
    int siji;
    Pins pins;
  } cases[] = {{"4", 3, {}},          {"2", 1, {}},   {"", 0, {}}, {"4;3.5;", 3, Pins{{"3.5", ""}}},
               {";3.5;4", 0, Pins{{"3.5", "4"}}}, {"4;abc;1", 3, {}}, {"4;3.5", 3, {}}};
  for (const auto& c : cases) {
    lines[61] = c.written;
    ProgramState back;
    GearSettings read;
    const SettingsNotes notes = ApplyGearSettings(lines, read, back);
    EXPECT_FALSE(notes.Say()) << c.written;
    EXPECT_EQ(read.Inputs.Siji, c.siji) << c.written;
    EXPECT_EQ(read.Inputs.Pins, c.pins) << c.written;
  }
}

}  // namespace
}  // namespace zel
