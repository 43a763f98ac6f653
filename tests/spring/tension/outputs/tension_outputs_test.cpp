// The tension spring's outputs on a calculated spring: the report hand-off
// files against golden files (right- and left-handed, a fixed-metrics text
// measure), the CSV in both layouts, the picture's list in the DXF and CAD
// drawing files, and the DXF of every hook shape read and audited by an
// outside reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "spring/common/outputs/spring_outputs.h"
#include "spring/tension/core/tension_results.h"
#include "spring/tension/outputs/tension_outputs.h"
#include "tests/spring/common/outputs/fixed_measure.h"
#include "tests/spring/tension/outputs/calculated_spring.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

void ExpectGolden(const std::string& written, const std::string& golden) {
  EXPECT_EQ(test::GoldenDifference(ReadBytes(written), testing_paths::Fixture("spring/tension/outputs/golden/" + golden)),
            "");
}

struct Handoff {
  explicit Handoff(bool leftHand) : data(test::CalculatedTensionSpring(kHookRound, leftHand)) {
    picture = test::PictureOf(data, leftHand ? 1 : 0);
    ReportSettingsRecord& rs = report.ReportSettings;
    rs.MarginLeft = rs.MarginRight = 10;
    rs.FontSize = 8;
    rs.Title = "引張コイルばね 試作1";
    rs.Comment = "試作1号。取付け穴間 60 mm で使用する。\r\n表面処理：なし";
    rs.DateFlag = 1;
    rs.FileFlag = 1;
    rs.Delims = {"[", "]", "-"};
    report.ReportSections.ColWidth[1][1] = 40;
    report.ReportSections.ColWidth[1][2] = 80;
    src.BaseCaption = kTensionCaption;
    src.WindowCaption = std::string(kTensionCaption) + " - [ばね1.Z8S2]";
    src.Results = &data.Results;
    src.Picture = &picture;
    src.ArcReverse = leftHand ? 1 : 0;
    src.PictureHeightTwips = 4500;
    src.PictureWidthTwips = 7500;
    src.SaveBitmap = [](const std::string& path) {
      WriteBytes(path, "BM");
      return true;
    };
    src.Measure = [](double size) { return test::FixedMeasure(size); };
    src.Date = {2024, 6, 3};
    SavePreViewData(report, work.path(), src);
  }
  TensionSpringData data;
  SpringPicture picture;
  ReportState report;
  SpringReportSource src;
  TempFolder work;
};

TEST(TensionHandoff, GoldenFilesOfBothHands) {
  Handoff right(false);
  ASSERT_EQ(right.data.Results.ResultRows, kTensionResultRows);
  ExpectGolden(right.work.path() + "ZEL8DATA.TMP", "ZEL8DATA.TMP");
  ExpectGolden(right.work.path() + "ZEL8IMG.TMP", "ZEL8IMG_RIGHT.TMP");
  EXPECT_EQ(right.report.ReportSections.CommentLines, 2);
  EXPECT_EQ(right.report.ReportSections.ColWidth[2][1], 120);
  Handoff left(true);
  ExpectGolden(left.work.path() + "ZEL8IMG.TMP", "ZEL8IMG_LEFT.TMP");
  // The left hand is the mirror image: the same records, every arc with its
  // start and end angles exchanged, so that it runs counter-clockwise again.
  const std::string r = ReadOwnText(right.work.path() + "ZEL8IMG.TMP");
  const std::string l = ReadOwnText(left.work.path() + "ZEL8IMG.TMP");
  EXPECT_EQ(std::count(r.begin(), r.end(), '\n'), std::count(l.begin(), l.end(), '\n'));
  EXPECT_NE(r.find("ARC"), std::string::npos);
}

TEST(TensionCsv, DataSheetOfBothHands) {
  for (bool leftHand : {false, true}) {
    TensionSpringData d = test::CalculatedTensionSpring(kHookRound, leftHand);
    const TensionResultView v = BuildTensionResults(d, !leftHand);
    TensionDataSheet t{d.Materials.MatTabText1[static_cast<size_t>(d.MatIndex)],
                       d.Materials.MatTabText2[static_cast<size_t>(d.MatIndex)],
                       !leftHand, v.LbldSen, v.LblDNai, v.LblDGai, v.LblDAve, v.LblNSou, "(N/mm)", v.LblK, "(N)",
                       "(N/mm2)", v.LblSetLen, v.LblSetLoad, v.LblSetStress, v.LblUseLen, v.LblUseLoad,
                       v.LblUseStress, v.LblInitLen, v.LblInitLoad, v.LblW};
    TextWriter out;
    WriteTensionDataSheetCsv(out, t);
    const std::string& csv = out.Content();
    ASSERT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2);
    const std::string header = csv.substr(0, csv.find("\r\n"));
    const std::string values = csv.substr(header.size() + 2, csv.size() - header.size() - 4);
    EXPECT_EQ(header,
              "\"コメント\",\"記号\",\"名称\",\"線径\",\"内径\",\"外径\",\"平均径\",\"総巻数\",\"巻方向\","
              "\"ばね定数単位\",\"ばね定数\",\"荷重単位\",\"応力単位\",\"取付長さ\",\"取付荷重\",\"取付時応力\","
              "\"使用時長さ\",\"使用時荷重\",\"使用時応力\",\"自由長さ\",\"初張力\",\"重量\"");
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 21);
    EXPECT_EQ(std::count(values.begin(), values.end(), ','), 21);
    EXPECT_TRUE(values.starts_with("\"\",\"SWP-B\",\"ピアノ線B種\",\"" + v.LbldSen + "\"")) << values;
    EXPECT_NE(values.find(std::string(",\"") + (leftHand ? "左" : "右") + "\",\"(N/mm)\""), std::string::npos) << values;
    EXPECT_TRUE(values.ends_with("\"" + v.LblW + "\"")) << values;
  }
  // A quote in a text is doubled.
  TensionDataSheet t;
  t.MatName = "線 \"特\"";
  TextWriter out;
  WriteTensionDataSheetCsv(out, t);
  EXPECT_NE(out.Content().find(",\"線 \"\"特\"\"\","), std::string::npos);
}

TEST(TensionCsv, ItemListOfTheCalculatedSpring) {
  TensionSpringData d = test::CalculatedTensionSpring(kHookRound);
  TextWriter out;
  WriteSpringCsvList(out, d.Results, {kTensionCaption, "試作", "2024/6/3", ""});
  const std::string& csv = out.Content();
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3 + 26 + d.Results.CommentCount + 1);
  EXPECT_TRUE(csv.starts_with("\"ばねの種類\",\"引張コイルばね\"\r\n"));
}

TEST(TensionDrawingFiles, EveryHookShapeReadsBackClean) {
  // Six hooks, both windings, upright or turned: twenty-four drawings, read
  // by one run of the reader.
  struct Case {
    std::string path;
    size_t cadRecords = 0;
  };
  TempFolder work;
  std::vector<Case> cases;
  for (int hook = kHookRound; hook <= kHookV; ++hook) {
    for (int arcReverse : {0, 1}) {
      for (int chkRot : {0, 1}) {
        const TensionSpringData d = test::CalculatedTensionSpring(hook, arcReverse == 1);
        const SpringPicture picture = test::PictureOf(d, arcReverse, chkRot);
        ASSERT_TRUE(picture.Drawn);
        TextWriter dxf;
        WriteSpringDxf(dxf, picture.List, {"ばね", "5"}, arcReverse);
        Case c;
        c.path = work.path() + "hook" + std::to_string(hook) + "_" + std::to_string(arcReverse) + std::to_string(chkRot) +
                 ".dxf";
        ASSERT_TRUE(dxf.Commit(c.path));
        // Kept beside the reports' PDFs to look at.
        fs::create_directories(zel::testing_paths::ReportOutput());
        fs::copy_file(c.path, zel::testing_paths::ReportOutput("tension_") + fs::path(c.path).filename().string(),
                      fs::copy_options::overwrite_existing);
        // One drawing-file record per entity.
        TextWriter cad;
        WriteSpringCadDrawing(cad, picture.List, "ばね", "5", arcReverse);
        const std::string& content = cad.Content();
        for (const char* kind : {"\r\nLINE\r\n", "\r\nARC\r\n", "\r\nCIRCLE\r\n"}) {
          for (size_t p = content.find(kind); p != std::string::npos; p = content.find(kind, p + 1)) ++c.cadRecords;
        }
        cases.push_back(c);
      }
    }
  }
  std::vector<std::string> paths;
  for (const Case& c : cases) paths.push_back(c.path);
  const std::vector<EzdxfReading> readings = ReadManyWithEzdxf(paths);
  ASSERT_EQ(readings.size(), cases.size());
  ASSERT_FALSE(readings.front().ReaderMissing()) << readings.front().output;
  for (size_t i = 0; i < cases.size(); ++i) {
    const EzdxfReading& reading = readings[i];
    EXPECT_EQ(reading.status, 0) << cases[i].path << "\n" << reading.output;
    EXPECT_GT(reading.entities.size(), 20u) << cases[i].path;
    EXPECT_EQ(cases[i].cadRecords, reading.entities.size()) << cases[i].path;
  }
}

}  // namespace
}  // namespace zel
