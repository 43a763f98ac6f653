// The cam data file over the six programs: the round trip, the previous
// layout, the refusal of another program's file (the two 7-item programs'
// told by their kind line), files that end early or hold counts out of
// place, the report lines and the bytes on disk; and the cam undo item table.
#include <gtest/gtest.h>

#include "cam/files/cam_data_file.h"
#include "cam/files/cam_undo.h"
#include "common/textio.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

using namespace zel;
using namespace zel::cam;

namespace {

// Data as the controls show it: item i is "1i.5", rows as typed with "30.0".
CamShownData Shown(const CamProgramProfile& p, int segments = 3) {
  CamShownData d;
  for (int i = 0; i < p.ItemCount(); ++i) d.ItemTexts.push_back(std::to_string(10 + i) + ".5");
  d.Rotation = 0;
  d.SegmentCount = segments;
  d.InitialDisp = "-2.5";
  d.SameCurve = 0;
  for (int k = 0; k < segments; ++k) {
    const size_t i = static_cast<size_t>(k);
    d.Sang[i] = std::to_string(k * 100) + ".0";
    d.Eang[i] = std::to_string(k * 100 + 30);
    d.Dist[i] = k % 2 ? "-5" : "5";
    d.Curve[i] = k;
  }
  return d;
}

std::vector<std::string> Compose(const CamProgramProfile& p, const std::string& name,
                                 const CamShownData& d, const std::string& comment = "line1\r\nline2") {
  return SplitLines(ComposeCamDataFile(p, name, "Ver8", d, "タイトル", comment));
}

// The data a file would replace: recognisable values everywhere.
CamData Previous(int items) {
  CamData d = NewCamData(items);
  for (size_t s = 0; s < kSegmentSlots; ++s) d.SegStart[s] = "777";
  return d;
}

bool SameData(const CamData& a, const CamData& b) {
  return a.ItemCount == b.ItemCount && a.ItemText == b.ItemText && a.Rotation == b.Rotation &&
         a.SegmentCount == b.SegmentCount && a.InitialDisp == b.InitialDisp && a.SameCurve == b.SameCurve &&
         a.SegStart == b.SegStart && a.SegEnd == b.SegEnd && a.SegDisp == b.SegDisp && a.SegCurve == b.SegCurve;
}

TEST(CamDataFile, RoundTripOverTheSixPrograms) {
  for (CamProgram program : AllCamPrograms()) {
    const CamProgramProfile& p = CamProfile(program);
    SCOPED_TRACE(p.Form);
    for (const std::string& name : {"x." + p.KindTag, "x." + p.PreviousExt}) {
      const bool previous = name.back() != p.KindTag.back() || name.find("Z8") == std::string::npos;
      const auto lines = Compose(p, name, Shown(p));
      // Head, items, 4 values, 3 rows of 4, reserved lines, title, 2 comment lines.
      const size_t expected = 3 + 1 + p.ItemCount() + 4 + 12 + (previous ? 0 : 5) + 1 + 2;
      ASSERT_EQ(lines.size(), expected) << name;
      EXPECT_EQ(lines[0], "Korvanaゼルヴァ・" + p.Caption);
      EXPECT_EQ(lines[1], p.KindTag);  // also under the previous extension
      EXPECT_EQ(lines[3], " " + std::to_string(p.ItemCount()) + " ");

      const CamFileContent c = ParseCamDataFile(p, lines, name, Previous(p.ItemCount()));
      ASSERT_EQ(c.Status, CamReadStatus::Read) << name;
      EXPECT_EQ(c.Frame.Memo, "Ver8");
      EXPECT_TRUE(c.Frame.HasReport);
      EXPECT_EQ(c.Frame.Title, "タイトル");
      EXPECT_EQ(c.Frame.Comment, "line1\r\nline2");
      EXPECT_EQ(c.Data.ItemText[0], "10.5");  // as typed
      EXPECT_EQ(c.Data.ItemText[static_cast<size_t>(p.CutterIndex())], std::to_string(10 + p.CutterIndex()) + ".5");
      EXPECT_EQ(c.Data.Rotation, 0);
      EXPECT_EQ(c.Data.SegmentCount, 3);
      EXPECT_EQ(c.Data.InitialDisp, "-2.5");
      EXPECT_EQ(c.Data.SameCurve, 0);
      EXPECT_EQ(c.Data.SegStart[2], "100");  // "100.0" reads as the number 100
      EXPECT_EQ(c.Data.SegEnd[3], "230");
      EXPECT_EQ(c.Data.SegDisp[2], "-5");
      EXPECT_EQ(c.Data.SegCurve[3], 2);
      // The rows after the file's count hold nothing of the data replaced:
      // a larger count shows them as new data does, and a save writes that.
      const CamData fresh = NewCamData(p.ItemCount());
      for (size_t s = 4; s < kSegmentSlots; ++s) {
        EXPECT_EQ(c.Data.SegStart[s], fresh.SegStart[s]) << s;
        EXPECT_EQ(c.Data.SegEnd[s], fresh.SegEnd[s]) << s;
        EXPECT_EQ(c.Data.SegDisp[s], fresh.SegDisp[s]) << s;
        EXPECT_EQ(c.Data.SegCurve[s], fresh.SegCurve[s]) << s;
      }
      EXPECT_EQ(c.Data.SegStart[0], "0");
      CamData grown = c.Data;
      grown.SegmentCount = kMaxSegments;
      const CamShownData shown = ShownDataOf(grown);
      for (size_t i = 3; i < kMaxSegments; ++i) {
        EXPECT_EQ(shown.Sang[i], "0") << i;
        EXPECT_EQ(shown.Eang[i], "0") << i;
        EXPECT_EQ(shown.Dist[i], "0") << i;
        EXPECT_EQ(shown.Curve[i], 0) << i;
      }
      const auto saved = Compose(p, name, shown);
      const CamFileContent back = ParseCamDataFile(p, saved, name, Previous(p.ItemCount()));
      ASSERT_EQ(back.Status, CamReadStatus::Read);
      for (size_t s = 4; s <= kMaxSegments; ++s) EXPECT_EQ(back.Data.SegStart[s], "0") << s;
    }
  }
}

// The stroke table's boxes are written as the file gives them back: a
// number in the program's number form, so that the data opened and saved
// again write the file they were read from; a text that holds no number as
// it stands.
TEST(CamDataFile, SegmentTextsAreWrittenAsTheyAreReadBack) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam05);
  const std::string name = "x." + p.KindTag;
  const size_t firstSegment = 3 + 1 + static_cast<size_t>(p.ItemCount()) + 4;
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"30.0", "30"}, {"0.000012", "1.2E-05"}, {"0.5", ".5"}, {"-2.50", "-2.5"},
               {"", ""},       {".", "."},              {"-", "-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CamShownData d = Shown(p, 2);
    d.Sang[0] = d.Eang[1] = d.Dist[0] = c.typed;
    const std::vector<std::string> lines = Compose(p, name, d);
    EXPECT_EQ(lines[firstSegment], c.written);
    EXPECT_EQ(lines[firstSegment + 5], c.written);
    EXPECT_EQ(lines[firstSegment + 2], c.written);
    const CamFileContent back = ParseCamDataFile(p, lines, name, Previous(p.ItemCount()));
    ASSERT_EQ(back.Status, CamReadStatus::Read);
    EXPECT_EQ(back.Data.SegStart[1], c.written);
    EXPECT_EQ(Compose(p, name, ShownDataOf(back.Data)), lines);
  }
}

// The cutter tie (ChkCutter) on the first reserved line, counted from 1: a
// file that does not say it (its reserved 0, or the previous layout, which
// has no reserved lines) gives none, and a value past 2 is named there.
TEST(CamDataFile, TheCutterTieOnTheFirstReservedLine) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam03);
  const std::string name = "x." + p.KindTag;
  const size_t tieLine = 3 + 1 + static_cast<size_t>(p.ItemCount()) + 4 + 12;
  const struct {
    std::optional<bool> tied;
    const char* written;
  } cases[] = {{std::nullopt, "0"}, {false, "1"}, {true, "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    CamShownData d = Shown(p);
    d.CutterTied = c.tied;
    std::vector<std::string> lines = Compose(p, name, d);
    EXPECT_EQ(lines[tieLine], c.written);
    for (size_t i = tieLine + 1; i < tieLine + 5; ++i) EXPECT_EQ(lines[i], "0") << i;
    const CamFileContent back = ParseCamDataFile(p, lines, name, Previous(p.ItemCount()));
    ASSERT_EQ(back.Status, CamReadStatus::Read);
    EXPECT_EQ(back.Data.CutterTied, c.tied);
    EXPECT_EQ(ShownDataOf(back.Data).CutterTied, c.tied);
    lines[tieLine] = "3";
    const CamFileContent past = ParseCamDataFile(p, lines, name, Previous(p.ItemCount()));
    EXPECT_EQ(past.Status, CamReadStatus::Broken);
    EXPECT_EQ(past.Fault.Line, static_cast<int>(tieLine) + 1);
  }
  CamShownData d = Shown(p);
  d.CutterTied = true;
  const std::string previousName = "x." + p.PreviousExt;
  const CamFileContent previous =
      ParseCamDataFile(p, Compose(p, previousName, d), previousName, Previous(p.ItemCount()));
  ASSERT_EQ(previous.Status, CamReadStatus::Read);
  EXPECT_EQ(previous.Data.CutterTied, std::nullopt);
}

// An undo snapshot holds the segment boxes as they stand, a blank or a
// point or a sign alone too (a memory slot read over them): read back, each
// box shows it again for the calculation to refuse by name, never a 0.
TEST(CamDataFile, ASegmentBoxHoldingNoNumberComesBackAsWritten) {
  for (CamProgram program : AllCamPrograms()) {
    const CamProgramProfile& p = CamProfile(program);
    SCOPED_TRACE(p.Form);
    CamShownData d = Shown(p);
    d.Sang[0] = "";
    d.Eang[1] = ".";
    d.Dist[2] = "-";
    d.Dist[0] = "-.";
    const CamFileContent c = ParseCamDataFile(p, Compose(p, "x." + p.KindTag, d), "x." + p.KindTag, Previous(p.ItemCount()));
    ASSERT_EQ(c.Status, CamReadStatus::Read);
    EXPECT_EQ(c.Data.SegStart[1], "");
    EXPECT_EQ(c.Data.SegEnd[2], ".");
    EXPECT_EQ(c.Data.SegDisp[3], "-");
    EXPECT_EQ(c.Data.SegDisp[1], "-.");
    EXPECT_EQ(c.Data.SegEnd[1], "30");
  }
}

TEST(CamDataFile, PreviousLayoutByTheLastThreeCharactersInAnyCase) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam06);
  const auto current = Compose(p, "x.Z8C6", Shown(p));
  const auto old = Compose(p, "x.c06", Shown(p));
  ASSERT_EQ(current.size(), old.size() + 5);
  EXPECT_EQ(old[4 + 9 + 4 + 12], "タイトル");  // the title right after the last row
  // The old layout read as the current one takes title and comment for
  // reserved lines and fails short of them.
  EXPECT_EQ(ParseCamDataFile(p, old, "x.c06", Previous(9)).Status, CamReadStatus::Read);
  EXPECT_EQ(ParseCamDataFile(p, old, "x.Z8C6", Previous(9)).Status, CamReadStatus::Broken);
}

TEST(CamDataFile, KindLineAndItemCountDecideWhichProgramOpensAFile) {
  // Every program's file, in either layout, against every program: only the
  // program's own passes, also where the item counts agree (sine and tangent).
  for (CamProgram from : AllCamPrograms()) {
    const CamProgramProfile& pf = CamProfile(from);
    for (const std::string& name : {"x." + pf.KindTag, "x." + pf.PreviousExt}) {
      const auto lines = Compose(pf, name, Shown(pf));
      for (CamProgram to : AllCamPrograms()) {
        const CamProgramProfile& pt = CamProfile(to);
        SCOPED_TRACE(pf.Form + " " + name + " in " + pt.Form);
        const CamFileContent c = ParseCamDataFile(pt, lines, name, Previous(pt.ItemCount()));
        EXPECT_EQ(c.Status, from == to ? CamReadStatus::Read : CamReadStatus::NotThisKind);
        if (from != to) {
          EXPECT_TRUE(SameData(c.Data, Previous(pt.ItemCount())));
        }
      }
    }
  }
  // The sine type's file would give its Lx and Ly to the tangent type as L1
  // and C2: its kind line, in any case, refuses it. A kind line that names no
  // cam program (a file made by hand) leaves the item count to decide.
  const CamProgramProfile& sine = CamProfile(CamProgram::Cam05);
  const CamProgramProfile& tangent = CamProfile(CamProgram::Cam04);
  auto sineFile = Compose(sine, "x.Z8C4", Shown(sine));
  for (const char* kindLine : {"z8c5", " C05 ", "c05"}) {
    sineFile[1] = kindLine;
    EXPECT_EQ(ParseCamDataFile(tangent, sineFile, "x.Z8C4", Previous(7)).Status, CamReadStatus::NotThisKind)
        << kindLine;
  }
  for (const char* kindLine : {"Z8C4", "", "手作り"}) {
    sineFile[1] = kindLine;
    const CamFileContent c = ParseCamDataFile(tangent, sineFile, "x.Z8C4", Previous(7));
    EXPECT_EQ(c.Status, CamReadStatus::Read) << kindLine;
    EXPECT_EQ(c.Data.ItemText[4], "14.5");
  }
  EXPECT_EQ(RefusalMessage(CamDataFileKind(CamProfile(CamProgram::Cam06))),
            "選択したファイルはリンク形揺動従節板カムのデータではありません。");
}

TEST(CamDataFile, RefusedAndBrokenFilesChangeNothing) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam06);
  const auto good = Compose(p, "x.Z8C6", Shown(p));
  const CamData before = Previous(9);
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    CamReadStatus status;
  };
  auto with = [&](size_t line, const std::string& text) {
    auto l = good;
    l[line] = text;
    return l;
  };
  auto cut = [&](size_t count) { return std::vector<std::string>(good.begin(), good.begin() + count); };
  const size_t segCountLine = 4 + 9 + 1;
  const Case cases[] = {
      {"empty file", {}, CamReadStatus::NotThisKind},
      {"no cam name", with(0, "Korvanaゼルヴァ・軸の応力計算"), CamReadStatus::NotThisKind},
      {"4 items", with(3, " 4 "), CamReadStatus::NotThisKind},
      {"segment count 1", with(segCountLine, " 1 "), CamReadStatus::Broken},
      {"segment count 17", with(segCountLine, " 17 "), CamReadStatus::Broken},
      {"rotation 2", with(segCountLine - 1, " 2 "), CamReadStatus::Broken},
      {"count not a number", with(segCountLine, "abc"), CamReadStatus::Broken},
      {"curve not a number", with(4 + 9 + 4 + 3, "x"), CamReadStatus::Broken},
      {"initial displacement beyond a double", with(segCountLine + 1, "1e999"), CamReadStatus::Broken},
      {"start angle beyond a double", with(4 + 9 + 4, "66666666e666666"), CamReadStatus::Broken},
      {"ends inside the rows", cut(4 + 9 + 4 + 5), CamReadStatus::Broken},
      {"ends inside the reserved lines", cut(4 + 9 + 4 + 12 + 2), CamReadStatus::Broken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CamFileContent r = ParseCamDataFile(p, c.lines, "x.Z8C6", before);
    EXPECT_EQ(r.Status, c.status);
    EXPECT_TRUE(SameData(r.Data, before));
  }
}

TEST(CamDataFile, ReportLinesAtTheEnd) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam01);
  const auto good = Compose(p, "x.Z8C1", Shown(p));
  const size_t afterReserved = 4 + 4 + 4 + 12 + 5;
  // Ending after the reserved lines keeps the report title and comment.
  auto c = ParseCamDataFile(p, {good.begin(), good.begin() + afterReserved}, "x.Z8C1", Previous(4));
  EXPECT_EQ(c.Status, CamReadStatus::Read);
  EXPECT_FALSE(c.Frame.HasReport);
  // Ending right after the title line gives an empty comment.
  c = ParseCamDataFile(p, {good.begin(), good.begin() + afterReserved + 1}, "x.Z8C1", Previous(4));
  EXPECT_EQ(c.Status, CamReadStatus::Read);
  EXPECT_TRUE(c.Frame.HasReport);
  EXPECT_EQ(c.Frame.Title, "タイトル");
  EXPECT_EQ(c.Frame.Comment, "");
  // A blank-padded number reads as the number; a line holding more than
  // the number is refused by its line, never read as its first field.
  auto lines = good;
  lines[4 + 4 + 1] = "  3  ";
  EXPECT_EQ(ParseCamDataFile(p, lines, "x.Z8C1", Previous(4)).Data.SegmentCount, 3);
  lines[4 + 4 + 1] = "  3 , extra";
  c = ParseCamDataFile(p, lines, "x.Z8C1", Previous(4));
  EXPECT_EQ(c.Status, CamReadStatus::Broken);
  EXPECT_EQ(c.Fault.Line, 4 + 4 + 2);
  EXPECT_EQ(c.Fault.Why, "この行は2から16までの整数です（「3 , extra」とあります）");
}

TEST(CamDataFile, WrittenWholeAsCp932WithCrLf) {
  TempFolder dir;
  const CamProgramProfile& p = CamProfile(CamProgram::Cam03);
  std::string name = "ラジアン.Z8C3";
  CamShownData d = Shown(p, 2);
  ASSERT_TRUE(WriteCamDataFile(p, dir.path(), name, "メモ", d, "題", "注記"));
  const std::string bytes = ReadBytes(dir.path() + name);
  const std::string head = Utf8ToCp932("Korvanaゼルヴァ・ラジアン形揺動従節板カム") + "\r\nZ8C3\r\n" + Utf8ToCp932("メモ") + "\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  const std::string tail = Utf8ToCp932("題") + "\r\n" + Utf8ToCp932("注記") + "\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  const CamFileContent c = ReadCamDataFile(p, dir.path(), name, Previous(6));
  EXPECT_EQ(c.Status, CamReadStatus::Read);
  EXPECT_EQ(c.Frame.Memo, "メモ");
  EXPECT_EQ(ReadCamDataFile(p, dir.path(), "missing.Z8C3", Previous(6)).Status, CamReadStatus::Broken);
  // No folder or no name: nothing written, the name emptied.
  std::string none = "y.Z8C3";
  EXPECT_TRUE(WriteCamDataFile(p, "", none, "", d, "", ""));
  EXPECT_EQ(none, "");
}

TEST(CamUndoTable, ItemsPutBackIntoTheirControlsOnTheirTabs) {
  struct Row {
    int id;
    CamUndoTarget target;
    int tab;
    bool focus;
  };
  const Row rows[] = {{1, CamUndoTarget::Tab, -1, false},        {2, CamUndoTarget::TxtData, 0, true},
                      {3, CamUndoTarget::ChkCutter, 0, false},   {4, CamUndoTarget::OptRot, 0, false},
                      {5, CamUndoTarget::ComboKcnt, 1, false},   {6, CamUndoTarget::ChkType, 1, false},
                      {7, CamUndoTarget::TxtInit, 1, true},      {8, CamUndoTarget::TxtSang, 1, true},
                      {9, CamUndoTarget::TxtEang, 1, true},      {10, CamUndoTarget::TxtDist, 1, true},
                      {11, CamUndoTarget::ComboType, 1, false},  {90, CamUndoTarget::Snapshot, -1, false},
                      {95, CamUndoTarget::Snapshot, -1, false},  {12, CamUndoTarget::None, -1, false},
                      {0, CamUndoTarget::None, -1, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const CamUndoItem item = CamUndoItemOf(r.id);
    EXPECT_EQ(item.Target, r.target);
    EXPECT_EQ(item.TabFirst, r.tab);
    EXPECT_EQ(item.TakesFocus, r.focus);
  }
  const UndoConfig config = CamUndoConfig();
  EXPECT_EQ(config.WholeDataItemFrom, 90);
  EXPECT_EQ(config.KeepHighlightItems, std::vector<int>{1});
}

}  // namespace
