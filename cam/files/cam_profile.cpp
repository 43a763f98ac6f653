#include "cam/files/cam_profile.h"

#include <cmath>

namespace zel::cam {

namespace {

const CamItem kR{"R", "カム基円半径(mm)"};
const CamItem kRr{"Rr", "ローラ半径(mm)"};
const CamItem kCArm{"C", "ｶﾑ･ｱｰﾑ中心間距離(mm)"};
const CamItem kLa{"La", "アーム長さ(mm)"};
const CamItem kRc{"Rc", "カッタ半径(mm)"};

std::vector<CamProgramProfile> MakeProfiles() {
  std::vector<CamProgramProfile> p;
  p.push_back({.Program = CamProgram::Cam06,
               .Form = "Cam06",
               .ProgramName = "Zel8_Cam06",
               .Caption = "リンク形揺動従節板カム",
               .Follower = CamFollower::Link,
               .Items = {kR, kRr, kCArm, kLa, {"L1", "リンク１長さ(mm)"}, {"L2", "リンク２長さ(mm)"},
                         {"L3", "ピン初期位置(mm)"}, {"C2", "ロッドまでの距離(mm)"}, kRc},
               .SnapshotPrefix = "CAM6TMP_",
               .MemoryPrefix = "ClcMemoCam6",
               .KindTag = "Z8C6",
               .PreviousExt = "C06",
               .SettingsFile = "ZEL8_CAM06.MNU",
               .PrintDocPrefix = "Korvanaゼルヴァ７・",
               .RestoreCommentOption = false,
               .FigureTitle = "リンク形揺動従節"});
  p.push_back({.Program = CamProgram::Cam01,
               .Form = "Cam01",
               .ProgramName = "Zel8_Cam01",
               .Caption = "直動従節板カム",
               .Follower = CamFollower::Translating,
               .Items = {kR, kRr, {"C", "オフセット(mm)"}, kRc},
               .SnapshotPrefix = "CAM1TMP_",
               .MemoryPrefix = "ClcMemoCam1",
               .KindTag = "Z8C1",
               .PreviousExt = "C01",
               .SettingsFile = "ZEL8_CAM01.MNU",
               .PrintDocPrefix = "Korvanaゼルヴァ・",
               .UseFineChartRanges = true,
               .RestoreCommentOption = false,
               .FigureTitle = "直動従節"});
  p.push_back({.Program = CamProgram::Cam05,
               .Form = "Cam05",
               .ProgramName = "Zel8_Cam05",
               .Caption = "サイン形揺動従節板カム",
               .Follower = CamFollower::Sine,
               .Items = {kR, kRr, kCArm, kLa, {"Lx", "ピン初期水平位置(mm)", 3}, {"Ly", "ピン初期垂直距離(mm)"}, kRc},
               .SnapshotPrefix = "CAM5TMP_",
               .MemoryPrefix = "ClcMemoCam5",
               .KindTag = "Z8C5",
               .PreviousExt = "C05",
               .SettingsFile = "ZEL8_CAM05.MNU",
               .PrintDocPrefix = "Korvanaゼルヴァ・",
               .FigureTitle = "サイン形揺動従節"});
  p.push_back({.Program = CamProgram::Cam03,
               .Form = "Cam03",
               .ProgramName = "Zel8_Cam03",
               .Caption = "ラジアン形揺動従節板カム",
               .Follower = CamFollower::Radian,
               .Items = {kR, kRr, kCArm, kLa, {"Rp", "ﾋﾟﾆｵﾝ・ﾋﾟｯﾁ半径(mm)"}, kRc},
               .SnapshotPrefix = "CAM3TMP_",
               .MemoryPrefix = "ClcMemoCam3",
               .KindTag = "Z8C3",
               .PreviousExt = "C03",
               .SettingsFile = "ZEL8_CAM03.MNU",
               .PrintDocPrefix = "Korvanaゼルヴァ・",
               .FigureTitle = "ラジアン形揺動従節"});
  p.push_back({.Program = CamProgram::Cam04,
               .Form = "Cam04",
               .ProgramName = "Zel8_Cam04",
               .Caption = "タンジェント形揺動従節板カム",
               .Follower = CamFollower::Tangent,
               .Items = {kR, kRr, kCArm, kLa, {"L1", "ピン初期位置(mm)"}, {"C2", "ロッドまでの距離(mm)"}, kRc},
               .SnapshotPrefix = "CAM4TMP_",
               .MemoryPrefix = "ClcMemoCam4",
               .KindTag = "Z8C4",
               .PreviousExt = "C04",
               .SettingsFile = "ZEL8_CAM04.MNU",
               .PrintDocPrefix = "Korvanaゼルヴァ・",
               .FigureTitle = "タンジェント形揺動従節"});
  p.push_back({.Program = CamProgram::Cam02,
               .Form = "Cam02",
               .ProgramName = "Zel8_Cam02",
               .Caption = "揺動従節板カム",
               .Follower = CamFollower::Plain,
               .Items = {kR, kRr, kCArm, {"L", "アーム長さ(mm)"}, kRc},
               .SnapshotPrefix = "CAM2TMP_",
               .MemoryPrefix = "ClcMemoCam2",
               .KindTag = "Z8C2",
               .PreviousExt = "C02",
               .SettingsFile = "ZEL8_CAM02.MNU",
               .PrintDocPrefix = "Korvanaゼルヴァ・",
               .TemplateInProgramFolder = true,
               .UseFineChartRanges = true,
               .DisplacementUnit = "deg",
               .FigureTitle = "揺動従節",
               .DxfReporting = DxfReportedBy::Button});
  return p;
}

const std::vector<CamProgramProfile>& Profiles() {
  static const std::vector<CamProgramProfile> profiles = MakeProfiles();
  return profiles;
}

}  // namespace

const std::vector<ChartRangeRow>& PlateChartRanges() {
  static const std::vector<ChartRangeRow> rows{{10, 10, 2},     {20, 20, 5},     {30, 30, 10},
                                               {50, 50, 10},    {100, 100, 20},  {200, 200, 50},
                                               {300, 300, 100}, {500, 500, 100}, {1000, 1000, 200},
                                               {HUGE_VAL, 5000, 1000}};
  return rows;
}

const std::vector<ChartRangeRow>& FineChartRanges() {
  static const std::vector<ChartRangeRow> rows{
      {8, 10, 2},      {10, 12, 2},     {15, 20, 5},     {25, 30, 10},    {35, 40, 10},
      {45, 50, 10},    {55, 60, 10},    {75, 80, 10},    {95, 100, 10},   {115, 120, 20},
      {190, 200, 50},  {240, 250, 50},  {290, 300, 100}, {390, 400, 100}, {500, 500, 100},
      {1000, 1000, 200}, {HUGE_VAL, 5000, 1000}};
  return rows;
}

ChartRangeRow ChartRangeFor(const std::vector<ChartRangeRow>& table, double m) {
  for (const ChartRangeRow& row : table) {
    if (m <= row.Bound) return row;
  }
  return table.back();
}

const std::vector<ChartRangeRow>& CamProgramProfile::ChartRanges() const {
  return UseFineChartRanges ? FineChartRanges() : PlateChartRanges();
}

const CamProgramProfile& CamProfile(CamProgram program) {
  for (const CamProgramProfile& p : Profiles()) {
    if (p.Program == program) return p;
  }
  return Profiles().front();
}

const std::vector<CamProgram>& AllCamPrograms() {
  static const std::vector<CamProgram> all{CamProgram::Cam06, CamProgram::Cam01, CamProgram::Cam05,
                                           CamProgram::Cam03, CamProgram::Cam04, CamProgram::Cam02};
  return all;
}

}  // namespace zel::cam
