#include <gtest/gtest.h>

#include <cmath>

#include "common/files.h"
#include "platform/fake_platform.h"
#include "frame/data_file_commands.h"
#include "shaft/core/shaft_node_table.h"
#include "shaft/files/shaft_data_file.h"
#include "tests/shaft/files/files_fixture.h"

namespace zel {
namespace {

using testing_files::SampleModel;

// ---- shaft data file -------------------------------------------------------------------

TEST(ShaftDataKind, CaptionsTagsAndDialogTypes) {
  const DataFileKind k = ShaftDataKind();
  EXPECT_EQ(k.BaseCaption, "軸の応力計算");
  EXPECT_EQ(k.NameCheck, "軸の応力");
  EXPECT_EQ(k.KindTag, "Z8JK");
  EXPECT_EQ(k.FileTypes,
            "ゼルヴァ８データファイル(*.Z8JK)|*.Z8JK|ゼルヴァ７以前のデータファイル(*.JK1)|*.JK1");
  EXPECT_EQ(k.ReservedLines, ReservedLinesPlace::AfterBody);
  EXPECT_TRUE(HasPreviousExtension(k, "a.JK1"));
  EXPECT_TRUE(HasPreviousExtension(k, "a.jk1"));
  EXPECT_FALSE(HasPreviousExtension(k, "a.Z8JK"));
  EXPECT_EQ(SaveDataRequest(k, "/w/", "old.JK1").defaultExt, "Z8JK");
  EXPECT_EQ(CaptionWithFile(k, "a.Z8JK"), "軸の応力計算 - [a.Z8JK]");
}

class ShaftDataFileTest : public ::testing::Test {
 protected:
  ShaftDataFileTest() : file(model, report) {}
  ScopedFakePlatform fake;
  TempFolder dir;
  ShaftModel model;
  ReportSettingsRecord report;
  ShaftDataFile file;

  std::vector<std::string> Lines(const std::string& name) {
    return *ReadTextLines(dir.path() + name);
  }
  bool Read(std::string name, std::string* comment = nullptr) {
    std::string c;
    const bool ok = file.ReadDataFile(dir.path(), name, c);
    if (comment) *comment = c;
    return ok;
  }
};

TEST_F(ShaftDataFileTest, RoundTripInBothLayoutsWithLineCounts) {
  struct Case {
    const char* name;
    int nodes;
    const char* comment;
    int commentLines;
    int expectedLines;
  };
  const Case cases[] = {
      {"a.Z8JK", 3, "一行目\r\n二行目\r\n", 3, 25 + 13 * 3 + 3},
      {"b.JK1", 3, "一行目", 1, 20 + 13 * 3 + 1},
      {"c.jk1", 0, "", 1, 20 + 1},
      {"d.Z8JK", 100, "x", 1, 25 + 1300 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model = SampleModel(c.nodes);
    report.Title = "タイトル, カンマ付き";
    report.Comment = c.comment;
    std::string name = c.name;
    ASSERT_TRUE(file.WriteDataFile(dir.path(), name, "Ver8"));
    const auto lines = Lines(c.name);
    EXPECT_EQ(static_cast<int>(lines.size()), c.expectedLines);
    EXPECT_EQ(lines[0], "Korvanaゼルヴァ・軸の応力計算");
    EXPECT_EQ(lines[1], "Z8JK");
    EXPECT_EQ(lines[2], "Ver8");

    const ShaftModel written = model;
    model = ShaftModel{};
    report = {};
    std::string comment;
    ASSERT_TRUE(Read(c.name, &comment));
    EXPECT_EQ(comment, "Ver8");
    EXPECT_EQ(report.Title, "タイトル, カンマ付き");
    EXPECT_EQ(report.Comment, c.comment);
    ASSERT_EQ(model.NodeCount, c.nodes);
    for (size_t i = 1; i <= static_cast<size_t>(c.nodes); ++i) {
      EXPECT_EQ(model.NodeX[i], written.NodeX[i]);
      EXPECT_EQ(model.NodeSupport[i], written.NodeSupport[i]);
      EXPECT_EQ(model.DiaOut[i], written.DiaOut[i]);
      EXPECT_EQ(model.DiaIn[i], written.DiaIn[i]);
      EXPECT_EQ(model.LoadF[i], written.LoadF[i]);
      EXPECT_EQ(model.LoadD[i], written.LoadD[i]);
      EXPECT_EQ(model.LoadM[i], written.LoadM[i]);
      EXPECT_EQ(model.LoadT[i], written.LoadT[i]);
      EXPECT_EQ(model.LoadE[i], written.LoadE[i]);
      EXPECT_EQ(model.SecA[i], written.SecA[i]);
      EXPECT_EQ(model.SecZ[i], written.SecZ[i]);
      EXPECT_EQ(model.SecZp[i], written.SecZp[i]);
      EXPECT_EQ(model.SecI[i], written.SecI[i]);
    }
    EXPECT_EQ(model.MatName, written.MatName);
    EXPECT_EQ(model.MatE, written.MatE);
    EXPECT_EQ(model.MatG, written.MatG);
    EXPECT_EQ(model.MatDensity, written.MatDensity);
    EXPECT_EQ(model.MatSymbol, written.MatSymbol);
    EXPECT_EQ(model.MatStrengthBend, written.MatStrengthBend);
    EXPECT_EQ(model.MatStrengthShear, written.MatStrengthShear);
    EXPECT_EQ(model.MatStrengthTorsion, written.MatStrengthTorsion);
    EXPECT_EQ(model.SelfWeightOn, 1);
    EXPECT_EQ(model.GravityText, "1.5");
    EXPECT_EQ(model.AccuracyIndex, 3);
    EXPECT_EQ(model.AccuracyText, "任意");
    EXPECT_EQ(model.DivSetting, 8);
  }
  EXPECT_TRUE(fake->messages.empty());
}

TEST_F(ShaftDataFileTest, ReservedLinesOnlyInTheCurrentLayout) {
  model = SampleModel(2);
  report.Title = "T";
  report.Comment = "C";
  for (std::string name : {"x.Z8JK", "x.JK1"}) {
    ASSERT_TRUE(file.WriteDataFile(dir.path(), name, "m"));
  }
  const auto cur = Lines("x.Z8JK");
  const auto prev = Lines("x.JK1");
  ASSERT_EQ(cur.size(), prev.size() + 5);
  for (size_t i = cur.size() - 7; i < cur.size() - 2; ++i) EXPECT_EQ(cur[i], "0");
  EXPECT_EQ(prev[prev.size() - 3], " 8 ");  // DivSetting right before the title
  // Numbers stand in the one-item-a-line form.
  EXPECT_EQ(cur[3], " 0 ");
  EXPECT_EQ(cur[4], " 2 ");
  EXPECT_EQ(cur[5], " 0 ");     // NodeX of node 1
  EXPECT_EQ(cur[6], "支持");
  EXPECT_EQ(cur[10], "-.25 ");  // LoadD
  EXPECT_EQ(cur[11], " 1E-05 ");
  EXPECT_EQ(cur[12], " 2.5E+20 ");
}

TEST_F(ShaftDataFileTest, ShownMaterialTextsAreStoredNotTheModelsCopies) {
  model = SampleModel(1);
  file.ShownTexts = [] {
    return ShaftShownTexts{"任意", "2E5", "8E4", "7.8", "SS400", "245", "140", "130"};
  };
  std::string name = "s.Z8JK";
  ASSERT_TRUE(file.WriteDataFile(dir.path(), name, "m"));
  file.ShownTexts = nullptr;
  model = {};
  ASSERT_TRUE(Read("s.Z8JK"));
  EXPECT_EQ(model.MatName, "任意");
  EXPECT_EQ(model.MatE, "2E5");
  EXPECT_EQ(model.MatSymbol, "SS400");
  EXPECT_EQ(model.MatStrengthTorsion, "130");
}

TEST_F(ShaftDataFileTest, SecIpIsComputedNotRead) {
  model = SampleModel(2);
  model.DiaOut[1] = 20;
  model.DiaIn[1] = 0;
  model.DiaOut[2] = 30;
  model.DiaIn[2] = 10;
  model.SecIp[1] = model.SecIp[2] = 99;
  std::string name = "ip.Z8JK";
  ASSERT_TRUE(file.WriteDataFile(dir.path(), name, ""));
  model = {};
  ASSERT_TRUE(Read("ip.Z8JK"));
  EXPECT_EQ(model.SecIp[1], std::pow(20.0, 4) * 3.14159265358979 / 32);
  EXPECT_EQ(model.SecIp[2], (std::pow(30.0, 4) - std::pow(10.0, 4)) * 3.14159265358979 / 32);
}

// A file made by hand in CP932: another calculator's kind tag on line 2, the
// layout without the "V5_DATA" block, a material name whose second byte is a
// backslash in CP932.
TEST_F(ShaftDataFileTest, HandMadeCp932FileWithoutV5Block) {
  const std::string head = "\x4b\x6f\x72\x76\x61\x6e\x61\x83\x5b\x83\x8b\x83\x94\x83\x40\x81\x45"
                           "\x8e\xb2\x82\xcc\x89\x9e\x97\xcd\x8c\x76\x8e\x5a";  // Korvanaゼルヴァ・軸の応力計算
  const std::string material = "\x88\xea\x94\xca\x8d\x5c\x91\xa2\x97\x70\x8d\x7c";  // 一般構造用鋼
  const std::string memo = "\x92\x69\x95\x74\x82\xab\x8e\xb2";                      // 段付き軸
  std::string f = head + "\r\nZ8S2\r\n" + memo + "\r\n 1 \r\n 2 \r\n";
  for (const char* node : {" 0 ", "  100 "}) {
    f += std::string(node) + "\r\n\x8e\x78\x8e\x9d\r\n";  // 支持
    f += " 20 \r\n 0 \r\n 10 \r\n 0 \r\n 0 \r\n 0 \r\n 314.2 \r\n 785.4 \r\n 1570.8 \r\n 7854 \r\n";
  }
  f += material + "\r\n21000\r\n8100\r\n7.85\r\n 0 \r\n1\r\n";
  f += "0\r\n0\r\n0\r\n0\r\n0\r\nTitle\r\nline1\nline2\r\n";  // a bare LF is a line end too
  WriteBytes(dir.path() + "hand.Z8JK", f);

  model.LoadE[1] = 7;
  model.MatSymbol = "kept";
  model.MatStrengthBend = "11";
  model.UnitSystem = 1;
  model.UnitFactor = 1;
  std::string comment;
  ASSERT_TRUE(Read("hand.Z8JK", &comment)) << fake->LastMessage().prompt;
  EXPECT_EQ(comment, "段付き軸");
  EXPECT_EQ(model.NodeCount, 2);
  EXPECT_EQ(model.NodeX[2], 100);
  EXPECT_EQ(model.NodeSupport[1], "支持");
  EXPECT_EQ(model.LoadF[1], 10);
  EXPECT_EQ(model.MatName, "一般構造用鋼");
  EXPECT_EQ(model.MatE, "21000");
  EXPECT_EQ(model.UnitSystem, 1);
  // The older layout has no element loads: its elements carry none, not
  // those of the data read before. The material texts it lacks keep theirs.
  EXPECT_EQ(model.LoadE[1], 0);
  EXPECT_EQ(model.MatSymbol, "kept");
  EXPECT_EQ(model.MatStrengthBend, "11");
  EXPECT_EQ(report.Title, "Title");
  EXPECT_EQ(report.Comment, "line1\r\nline2");
}

// A file read over other data holds nothing of them in its rows or past
// them: nodes added after the read start with empty elements, and a save
// writes what the file gave.
TEST_F(ShaftDataFileTest, ReadRowsTakeNothingOfTheDataBefore) {
  for (const char* name : {"three.Z8JK", "three.JK1"}) {
    SCOPED_TRACE(name);
    model = SampleModel(3);
    const ShaftModel written = model;
    std::string file3 = name;
    ASSERT_TRUE(file.WriteDataFile(dir.path(), file3, "Ver8"));

    model = SampleModel(7);
    model.LoadE[0] = model.NodeX[0] = 9;  // typed while the editors were closed
    ASSERT_TRUE(Read(name));
    ASSERT_EQ(model.NodeCount, 3);
    for (size_t i = 0; i <= static_cast<size_t>(kShaftMaxNodes); ++i) {
      SCOPED_TRACE(i);
      const bool row = i >= 1 && i <= 3;
      EXPECT_EQ(model.NodeX[i], row ? written.NodeX[i] : 0);
      EXPECT_EQ(model.NodeSupport[i], row ? written.NodeSupport[i] : kSupportFree);
      EXPECT_EQ(model.LoadF[i], row ? written.LoadF[i] : 0);
      EXPECT_EQ(model.LoadD[i], row ? written.LoadD[i] : 0);
      EXPECT_EQ(model.LoadM[i], row ? written.LoadM[i] : 0);
      EXPECT_EQ(model.LoadT[i], row ? written.LoadT[i] : 0);
      // The last node's element values are stored too.
      EXPECT_EQ(model.DiaOut[i], row ? written.DiaOut[i] : 0);
      EXPECT_EQ(model.DiaIn[i], row ? written.DiaIn[i] : 0);
      EXPECT_EQ(model.LoadE[i], row ? written.LoadE[i] : 0);
      EXPECT_EQ(model.SecA[i], row ? written.SecA[i] : 0);
      EXPECT_EQ(model.SecZ[i], row ? written.SecZ[i] : 0);
      EXPECT_EQ(model.SecZp[i], row ? written.SecZp[i] : 0);
      EXPECT_EQ(model.SecI[i], row ? written.SecI[i] : 0);
      if (!row) {
        EXPECT_EQ(model.SecIp[i], 0);
      }
    }

    // Two nodes added: their element slots are empty, and so is what a save
    // writes for them.
    DeletedRowStack deleted;
    ASSERT_EQ(AddNodeRow(model, deleted, {100}), 4);
    ASSERT_EQ(AddNodeRow(model, deleted, {200}), 5);
    std::string saved = "saved.Z8JK";
    ASSERT_TRUE(file.WriteDataFile(dir.path(), saved, "Ver8"));
    ShaftModel back = SampleModel(9);
    ShaftDataFile reader(back, report);
    std::string c;
    ASSERT_TRUE(reader.ReadDataFile(dir.path(), saved, c));
    for (size_t i = 4; i <= 5; ++i) {
      EXPECT_EQ(back.DiaOut[i], 0) << i;
      EXPECT_EQ(back.DiaIn[i], 0) << i;
      EXPECT_EQ(back.LoadE[i], 0) << i;
      EXPECT_EQ(back.SecA[i], 0) << i;
    }
    EXPECT_EQ(back.DiaOut[3], written.DiaOut[3]);
  }
}

TEST_F(ShaftDataFileTest, KeptValuesFollowTheFilesUnitSystem) {
  // An SI model read from an engineering-unit file of the older layout: the
  // kept strength is converted with the unit system; the element load of
  // the data before is not kept.
  model = SampleModel(1);
  model.LoadE[1] = 98.0665;
  model.MatStrengthBend = "98.0665";
  ShaftModel eng = SampleModel(1);
  eng.UnitSystem = 1;
  ShaftDataFile other(eng, report);
  std::string content = other.Compose("e.Z8JK", "m");
  const size_t v5 = content.find("V5_DATA\r\n");
  ASSERT_NE(v5, std::string::npos);
  content = content.substr(0, v5) + "0\r\n0\r\n0\r\n0\r\n0\r\nT\r\nC\r\n";
  WriteBytes(dir.path() + "e.Z8JK", Utf8ToCp932(content));
  ASSERT_TRUE(Read("e.Z8JK"));
  EXPECT_EQ(model.UnitSystem, 1);
  EXPECT_EQ(model.UnitFactor, 1.0);
  EXPECT_EQ(model.LoadE[1], 0);
  EXPECT_EQ(model.MatStrengthBend, "10");
  EXPECT_EQ(model.LoadF[1], 1000);  // from the file, not converted
}

TEST_F(ShaftDataFileTest, FileEndingAfterTheMaterialName) {
  ShaftModel old = SampleModel(2);
  ShaftDataFile other(old, report);
  const std::string content = other.Compose("o.Z8JK", "m");
  const std::string cut = content.substr(0, content.find("205800"));
  WriteBytes(dir.path() + "o.Z8JK", Utf8ToCp932(cut));
  model.MatE = "1";
  model.MatG = "2";
  report.Title = "keep";
  report.Comment = "keep too";
  ASSERT_TRUE(Read("o.Z8JK"));
  EXPECT_EQ(model.NodeCount, 2);
  EXPECT_EQ(model.MatName, "S45C");
  EXPECT_EQ(model.MatE, "");
  EXPECT_EQ(model.MatG, "2");
  EXPECT_EQ(report.Title, "keep");
  EXPECT_EQ(report.Comment, "keep too");
}

// Files that are not taken change nothing: one of another calculator shows
// the refusal, a shaft file that cannot be read whole the failed read.
TEST_F(ShaftDataFileTest, RefusedFilesLeaveEverythingUntouched) {
  ShaftModel src = SampleModel(3);
  ReportSettingsRecord srcReport;
  srcReport.Title = "T";
  srcReport.Comment = "C";
  ShaftDataFile other(src, srcReport);
  const auto lines = SplitLines(other.Compose("r.Z8JK", "m"));
  auto join = [](const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\r\n";
    return s;
  };
  auto withLine = [&](size_t i, const std::string& text) {
    auto ls = lines;
    ls[i] = text;
    return join(ls);
  };
  auto truncated = [&](size_t keep) {
    return join(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(keep)));
  };
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"other program", withLine(0, "Korvanaゼルヴァ・ばね計算")},
      {"empty file", ""},
      {"ends in a node", truncated(3 + 2 + 12 + 5)},
      {"ends before the material name", truncated(3 + 2 + 36)},
      {"ends inside the V5 block", truncated(3 + 2 + 36 + 6 + 1 + 2)},
      {"ends in the reserved lines", truncated(lines.size() - 4)},
      {"ends before the title", truncated(lines.size() - 2)},
      {"node count above 100", withLine(4, " 101 ")},
      {"negative node count", withLine(4, "-1")},
      {"unit system 2", withLine(3, " 2 ")},
      {"text for a number", withLine(5, "abc")},
      {"empty number line", withLine(7, "")},
      {"text for self weight", withLine(3 + 2 + 36 + 4, "on")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    model = SampleModel(2);
    model.MatName = "before";
    report.Title = "old title";
    report.Comment = "old comment";
    const ShaftModel before = model;
    WriteBytes(dir.path() + "r.Z8JK", Utf8ToCp932(c.content));
    fake->messages.clear();
    std::string name = "r.Z8JK";
    std::string comment = "unchanged";
    EXPECT_FALSE(file.ReadDataFile(dir.path(), name, comment));
    EXPECT_EQ(comment, "unchanged");
    EXPECT_EQ(model.NodeCount, before.NodeCount);
    EXPECT_EQ(model.NodeX, before.NodeX);
    EXPECT_EQ(model.LoadF, before.LoadF);
    EXPECT_EQ(model.MatName, "before");
    EXPECT_EQ(model.UnitSystem, before.UnitSystem);
    EXPECT_EQ(report.Title, "old title");
    EXPECT_EQ(report.Comment, "old comment");
    ASSERT_EQ(fake->messages.size(), 1u);
    // A file whose line 1 does not name the shaft is refused as no shaft
    // data; a shaft's file that cannot be read whole fails to read, as in
    // every calculator, and names its line.
    const std::string& prompt = fake->messages[0].prompt;
    if (c.content.empty() || c.content.find("ばね計算") != std::string::npos) {
      EXPECT_EQ(prompt, "選択したファイルは軸の応力計算のデータではありません。");
      EXPECT_EQ(fake->messages[0].title, "既存データを開く");
      EXPECT_EQ(fake->messages[0].style, vbExclamation);
      EXPECT_EQ(name, "");
    } else {
      EXPECT_EQ(prompt.rfind("データ読込に失敗しました．\r\nデータファイル（r.Z8JK）の", 0), 0u) << prompt;
      EXPECT_EQ(prompt.find("ではありません"), std::string::npos) << prompt;
      EXPECT_EQ(fake->messages[0].title, "既存データ読込");
      EXPECT_EQ(fake->messages[0].style, vbCritical);
      EXPECT_EQ(name, "r.Z8JK");
    }
  }
  // The untouched file itself reads.
  WriteBytes(dir.path() + "r.Z8JK", Utf8ToCp932(join(lines)));
  EXPECT_TRUE(Read("r.Z8JK"));
}

// A material the list does not hold (a colleague's file, a renamed row,
// another table): data with their own values keep them under "任意", data
// holding the name alone take the entry the list shows, else its first.
TEST(ShaftUnlistedMaterial, KeptUnderFreeEntryOrReplacedByTheShownEntry) {
  const std::vector<std::string> entries{"一般構造用鋼", "炭素鋼 S45C 焼入焼戻し", "任意"};
  const std::string head = "データの材質（SCM440）が材質ファイル（MAT_JIKU.CSV）にありません．";
  const struct {
    const char* name;
    const char* e;      // the data's Young's modulus, empty when the file holds the name alone
    const char* shown;  // the entry the list shows
    bool kept;
    std::string message;
  } cases[] = {
      {"炭素鋼 S45C 焼入焼戻し", "210000", "一般構造用鋼", false, ""},
      {" 任意 ", "210000", "一般構造用鋼", false, ""},
      {"SCM440", "210000", "一般構造用鋼", true, head + "「任意」を選び、データの値を使います．"},
      {"SCM440", "", "炭素鋼 S45C 焼入焼戻し", false, head + "代わりに「炭素鋼 S45C 焼入焼戻し」を選びました．"},
      {"SCM440", "", "", false, head + "代わりに「一般構造用鋼」を選びました．"},
  };
  for (const auto& c : cases) {
    ShaftModel data;
    data.MatName = c.name;
    data.MatE = c.e;
    EXPECT_EQ(KeepsUnlistedMaterial(data, entries), c.kept) << c.name << c.e;
    EXPECT_EQ(MissingRowsText(UnlistedMaterial(data, {entries, c.shown})), c.message) << c.name << c.e << c.shown;
  }
}

// The read says it once the model holds the file; a memory slot or snapshot
// of the same data, read next, does not say it again.
TEST_F(ShaftDataFileTest, AMaterialTheListLacksIsSaidAfterTheRead) {
  model = SampleModel(2);  // S45C, not in the list below
  std::string name = "m.Z8JK";
  ASSERT_TRUE(file.WriteDataFile(dir.path(), name, "memo"));
  file.MaterialList = [] { return ShaftMaterialList{{"一般構造用鋼", "任意"}, "一般構造用鋼"}; };
  std::string nodes;
  file.AfterRead = [&] { nodes = std::to_string(model.NodeCount) + ":" + std::to_string(fake->messages.size()); };
  model = ShaftModel{};
  ASSERT_TRUE(Read(name));
  EXPECT_EQ(nodes, "2:0");
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->LastMessage().prompt,
            "データの材質（S45C）が材質ファイル（MAT_JIKU.CSV）にありません．「任意」を選び、データの値を使います．");
  EXPECT_EQ(fake->LastMessage().title, "既存データ読込");
  EXPECT_EQ(model.MatName, "S45C");
  EXPECT_EQ(model.MatE, "205800");
  auto slot = file.Access().Prepare(dir.path(), name);
  ASSERT_TRUE(slot);
  slot->Commit();
  EXPECT_EQ(fake->messages.size(), 1u);
}

TEST_F(ShaftDataFileTest, CommitRunsTheWindowsRefresh) {
  model = SampleModel(2);
  std::string name = "w.Z8JK";
  ASSERT_TRUE(file.WriteDataFile(dir.path(), name, "memo"));
  int refreshed = 0;
  file.AfterRead = [&] { ++refreshed; };
  auto prepared = file.Prepare(dir.path(), name);
  ASSERT_TRUE(prepared);
  EXPECT_EQ(prepared->Memo, "memo");
  EXPECT_EQ(refreshed, 0);
  model.NodeCount = 0;
  prepared->Commit();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(model.NodeCount, 2);
}

}  // namespace
}  // namespace zel

