/*
 * Runs the replay of CADDRAW.DAT against a recording CAD and checks the exact order of its calls.
 * Each test writes a drawing file into a temporary folder, sets how the CAD behaves, and compares
 * the end code and the log. CAD calls and message boxes go into the same log, so a prompt that
 * moves before or after a call is noticed. A full run goes through set-up, placement, the entities
 * and a closing message; the failing runs show where that chain stops. A table of directions for
 * ATAN2D closes the tests.
 */
#include "cad_adapter/cad_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio.h"
#include "tests/cad_adapter/recording_cad.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

const std::string kPlaceMsg = "MsgBox(配置点を指定してください。|4096|配置点)";
const std::string kFailMsg = "MsgBox(作図に失敗しました。|48|ミルダ2DCAD作図)";
// The set-up calls come before the drawing file is looked for, so they are logged even when there
// is none.
const CallLog kSetUp = {"CreateServer", "FindCadWindow", "BringCadToFront", "Application",
                        "GetDoc"};
// The prompt has to come before GetSnapPoint, as the user is told what to pick before the pick is
// awaited.
const CallLog kPlacement = {"SetMessage(配置点を指定)", kPlaceMsg, "GetSnapPoint"};
const std::string kDone = "SetMessage(コマンドを選択してください)";

CallLog Join(std::initializer_list<CallLog> parts) {
  CallLog all;
  for (const CallLog& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Returns void because ASSERT_TRUE leaves the function with a bare return. A failure here ends
// only this helper, not the test that called it.
void WriteDrawingFile(const std::string& path, const std::vector<std::string>& lines) {
  TextWriter w;
  for (const std::string& l : lines) w.Line(l);
  ASSERT_TRUE(w.Commit(path));
}

// The log is declared before the platform and the CAD, which are both built on it; members are
// initialised in the order of their declaration.
struct AdapterTest : ::testing::Test {
  TempFolder dir;
  CallLog log;
  LoggingPlatform ui{log};
  RecordingCad cad{log};

  void Drawing(const std::vector<std::string>& lines) {
    WriteDrawingFile(dir.path() + "CADDRAW.DAT", lines);
  }
  CadDrawEnd Run() { return RunCadDraw(cad, dir.path()); }
};

// The pick (100, 50) is added to positions only, never to radii, axes or angles: the circle at
// (1.5, -2) lands at (101.5, 48) and keeps its 0.5. Layer texts without a positive leading number
// cause no call. The ellipse's axes (0, 20) and (-10, 0) become the lengths 20 and 10 with a turn
// of 90 degrees. A text's width is 0.6 of its height, so 5 gives 3 and 2.5 gives 1.5.
TEST_F(AdapterTest, EveryRecordKindIsReplayedShiftedByThePlacementPoint) {
  cad.pickX = 100;
  cad.pickY = 50;
  Drawing({
      "LAYER", " 2.5 ", "7",                          // halves to even: 2
      "LINE", " 0 ", " 0 ", " 10 ", " 0 ",
      "LAYER", "3.5", "",                             // 4
      "ARC", " 0 ", " 0 ", " 10 ", " 0 ", " 90 ",
      "LAYER", "0", "",                               // no layer change
      "LAYER", "-1", "",
      "LAYER", "外径線", "1",
      "LAYER", "7本体", "",                            // leading number 7
      "CIRCLE", " 1.5 ", "-2 ", " .5 ",
      "POINT", " 3 ", " 4 ",                          // not drawn
      "line", " 1 ",                                  // keywords are case-sensitive
      "ELLIPSE", "0", "0", "0", "20", "-10", "0", "0", "360",
      "TEXT", " 1 ", " 2 ", " 5 ", "注記,その他",       // the text ends at the comma
      "TEXT", "0,0,2.5,\"a,b\"",                       // a quoted text keeps it
  });
  EXPECT_EQ(Run(), CadDrawEnd::Drawn);
  EXPECT_EQ(log, Join({kSetUp, kPlacement,
                       {"SetModalLayer(2)", "AddLine(100,50,110,50)", "SetModalLayer(4)",
                        "AddArc(100,50,10,0,90)", "SetModalLayer(7)", "AddCircle(101.5,48,0.5)",
                        "AddEllipseArc(100,50,20,10,90,0,360)", "AddText[注記](101,52,3,5,0,0)",
                        "AddText[a,b](100,50,1.5,2.5,0,0)", kDone}}));
}

// The arc has three of its five values when the file ends. What was drawn before stays, and the
// failure message takes the place of the closing one.
TEST_F(AdapterTest, ARecordCutShortDrawsTheRecordsBeforeIt) {
  Drawing({"LINE", "0", "0", "10", "0", "ARC", "1", "2", "3"});
  EXPECT_EQ(Run(), CadDrawEnd::Failed);
  EXPECT_EQ(log, Join({kSetUp, kPlacement, {"AddLine(0,0,10,0)", kFailMsg}}));
}

TEST_F(AdapterTest, AFailingCallEndsTheDrawing) {
  cad.failingCall = "AddCircle";
  Drawing({"LINE", "0", "0", "10", "0", "CIRCLE", "0", "0", "5", "LINE", "1", "1", "2", "2"});
  EXPECT_EQ(Run(), CadDrawEnd::Failed);
  // The failing call is logged itself, but the line after it is not tried.
  EXPECT_EQ(log, Join({kSetUp, kPlacement, {"AddLine(0,0,10,0)", "AddCircle(0,0,5)", kFailMsg}}));
}

// GetDoc is the last set-up call, so the run ends before the user is asked for a point.
TEST_F(AdapterTest, AFailingSetUpCallShowsTheFailure) {
  cad.failingCall = "GetDoc";
  Drawing({"LINE", "0", "0", "10", "0"});
  EXPECT_EQ(Run(), CadDrawEnd::Failed);
  EXPECT_EQ(log, Join({kSetUp, {kFailMsg}}));
}

TEST_F(AdapterTest, ALayerNumberBeyondTheIntegerRangeFails) {
  Drawing({"LINE", "0", "0", "10", "0", "LAYER", "1E20", "", "LINE", "0", "0", "0", "10"});
  EXPECT_EQ(Run(), CadDrawEnd::Failed);
  // No SetModalLayer is logged: the number already fails on conversion, before the CAD is called.
  EXPECT_EQ(log, Join({kSetUp, kPlacement, {"AddLine(0,0,10,0)", kFailMsg}}));
}

// A file without records differs from a missing file: the point is asked for and the run counts as
// drawn.
TEST_F(AdapterTest, AnEmptyDrawingStillAsksForThePoint) {
  Drawing({});
  EXPECT_EQ(Run(), CadDrawEnd::Drawn);
  EXPECT_EQ(log, Join({kSetUp, kPlacement, {kDone}}));
}

TEST_F(AdapterTest, WithoutADrawingFileTheCadOnlyComesToTheFront) {
  EXPECT_EQ(Run(), CadDrawEnd::NoDrawingFile);
  EXPECT_EQ(log, kSetUp);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AdapterTest, TheDrawingFileIsFoundRegardlessOfCase) {
  WriteDrawingFile(dir.path() + "caddraw.dat", {"CIRCLE", "0", "0", "5"});
  EXPECT_EQ(Run(), CadDrawEnd::Drawn);
  EXPECT_EQ(log, Join({kSetUp, kPlacement, {"AddCircle(0,0,5)", kDone}}));
}

// The placement point has to start at 0, 0, because a pick may leave it unwritten.
TEST_F(AdapterTest, APickThatWritesNothingPlacesAtTheOrigin) {
  cad.pickWrites = false;
  Drawing({"LINE", "0", "0", "10", "0"});
  EXPECT_EQ(Run(), CadDrawEnd::Drawn);
  EXPECT_EQ(log, Join({kSetUp, kPlacement, {"AddLine(0,0,10,0)", kDone}}));
}

TEST_F(AdapterTest, NoServerOrNoCadWindowEndsWithItsMessage) {
  Drawing({"LINE", "0", "0", "10", "0"});
  cad.installed = false;
  EXPECT_EQ(Run(), CadDrawEnd::NotInstalled);
  const std::string notInstalled =
      "MsgBox(ミルダ2DCADがインストールされていません。終了します。|0|qyDraw)";
  EXPECT_EQ(log, CallLog({"CreateServer", notInstalled}));

  // The same CAD is used again, so the log is cleared and the previous fault taken back before the
  // next one is set. A server that throws on creation ends just like one that is not installed.
  log.clear();
  cad.installed = true;
  cad.createThrows = true;
  EXPECT_EQ(Run(), CadDrawEnd::NotInstalled);
  EXPECT_EQ(log, CallLog({"CreateServer", notInstalled}));

  log.clear();
  cad.createThrows = false;
  cad.running = false;
  EXPECT_EQ(Run(), CadDrawEnd::CadNotRunning);
  EXPECT_EQ(log, CallLog({"CreateServer", "FindCadWindow",
                          "MsgBox(起動しているミルダ2DCADが見つかりません。|0|qyDraw)"}));
}

// ATAN2D takes x by reference and may change it, so both the angle and the x left behind are
// checked. An x of 1e-11 in size is set to 0, giving exactly 90 or -90 by the sign of y, while
// 1e-9 is kept even beside a y of 1e8. The point 0, 0 gives 0.
TEST(AdapterDirection, Atan2dTable) {
  struct Case {
    double x, y, degrees, xAfter;
  };
  const Case cases[] = {
      {1e-11, 1, 90, 0}, {0, 0, 0, 0},       {-1, 0, 180, -1},       {-1, -1, -135, -1},
      {1, 1, 45, 1},     {0, -3, -90, 0},    {-1e-11, -1, -90, 0},   {1e-9, 1e8, 90, 1e-9},
  };
  for (const Case& c : cases) {
    // A copy is passed, so that the table keeps its values for the failure text.
    double x = c.x;
    EXPECT_NEAR(ATAN2D(x, c.y), c.degrees, 1e-9) << c.x << ", " << c.y;
    EXPECT_EQ(x, c.xAfter);
  }
}

}  // namespace
}  // namespace zel
