#include "cad_adapter/dxf_stand_in.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad_adapter/cad_draw.h"
#include "common/drawfile.h"
#include "common/files.h"
#include "common/open_written.h"
#include "platform/fake_platform.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

const std::string kHead = Lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9",
                                 "$DWGCODEPAGE", "  3", "ANSI_932", "  0", "ENDSEC", "  0", "SECTION", "  2",
                                 "ENTITIES"});
const std::string kTail = Lines({"  0", "ENDSEC", "  0", "EOF"});

struct StandInTest : ::testing::Test {
  TempFolder dir;
  ScopedFakePlatform ui;
  DxfStandIn cad{dir.path()};

  void Drawing(const TextWriter& w) { ASSERT_TRUE(w.Commit(dir.path() + "CADDRAW.DAT")); }
};

// A shaft of one element, 100 long, 20 thick with a bore of 8, as the shaft
// calculator writes it into the drawing file: the stand-in's DXF is the one
// the calculator writes as its own DXF output, with the layer names and
// colours typed in the layer settings, and empty layer texts giving layer
// "0" without a colour.
TEST_F(StandInTest, AShaftOutlineGivesTheCalculatorsOwnDxfWithItsLayers) {
  const double outer[4][4] = {{0, 10, 100, 10}, {0, -10, 100, -10}, {0, 10, 0, -10}, {100, 10, 100, -10}};
  const double bore[4][4] = {{0, 4, 100, 4}, {0, -4, 100, -4}, {0, 4, 0, -4}, {100, 4, 100, -4}};
  const struct {
    DxfStyle outer, bore;
  } cases[] = {
      {{"外径線", "7"}, {"内径線", "1"}},
      {{"2", "5"}, {"SHAFT", ""}},
      {{"", ""}, {"", ""}},
  };
  for (const auto& c : cases) {
    ui->opened.clear();
    TextWriter dat, dxf;
    WriteDrawLayer(dat, c.outer.layer, c.outer.color);
    for (const auto& s : outer) {
      WriteDrawLine(dat, s[0], s[1], s[2], s[3]);
      WriteDxfLine(dxf, c.outer, s[0], s[1], s[2], s[3]);
    }
    WriteDrawLayer(dat, c.bore.layer, c.bore.color);
    for (const auto& s : bore) {
      WriteDrawLine(dat, s[0], s[1], s[2], s[3]);
      WriteDxfLine(dxf, c.bore, s[0], s[1], s[2], s[3]);
    }
    Drawing(dat);

    DxfStandIn fresh(dir.path());
    EXPECT_EQ(RunCadDraw(fresh, dir.path()), CadDrawEnd::Drawn);
    ASSERT_TRUE(fresh.Publish());
    const std::string path = dir.path() + "CADDRAW.DXF";
    EXPECT_EQ(ReadFileBytes(path), Utf8ToCp932(kHead + dxf.Content() + kTail)) << c.outer.layer;
    EXPECT_EQ(ui->opened, std::vector<std::string>{path});
  }
  EXPECT_EQ(ui->messages.size(), 3u);  // the placement prompts only
}

TEST_F(StandInTest, EntitiesFollowTheLayerAndKeepTheirGeometry) {
  TextWriter dat;
  dat.Line("LAYER").Line("2").Line("5");
  for (const char* s : {"ARC", "5", "6", "10", "180", "-90"}) dat.Line(s);
  for (const char* s : {"CIRCLE", "1", "2", "3"}) dat.Line(s);
  for (const char* s : {"TEXT", "4", "5", "2.5", "軸"}) dat.Line(s);
  // First axis 10 along X, second axis 20 along Y: DXF takes the longer one.
  for (const char* s : {"ELLIPSE", "0", "0", "10", "0", "0", "20", "0", "360"}) dat.Line(s);
  Drawing(dat);

  EXPECT_EQ(RunCadDraw(cad, dir.path()), CadDrawEnd::Drawn);
  EXPECT_EQ(cad.DxfContent(),
            kHead +
                Lines({"  0", "ARC", "  8", "2", " 62", "5", " 10", "5.000000", " 20", "6.000000", " 40",
                       "10.000000", " 50", "180.000000", " 51", "-90.000000",
                       "  0", "CIRCLE", "  8", "2", " 62", "5", " 10", "1.000000", " 20", "2.000000", " 40",
                       "3.000000",
                       "  0", "TEXT", "  8", "2", " 62", "5", " 10", "4.000000", " 20", "5.000000", " 40",
                       "2.500000", "  1", "軸",
                       "  0", "ELLIPSE", "  8", "2", " 62", "5", " 10", "0.000000", " 20", "0.000000", " 11",
                       "0.000000", " 21", "20.000000", " 40", "0.500000", " 41", "-1.570796",
                       " 42", "4.712389"}) +
                kTail);
}

// A quoted text item runs to its closing quote, over line ends too; in the
// DXF file a text stands on its one value line, or every group after it
// would shift.
TEST_F(StandInTest, ALineBreakInATextBecomesABlank) {
  TextWriter dat;
  for (const char* s : {"TEXT", "4", "5", "2.5", "\"a", "  0", "LINE\""}) dat.Line(s);
  Drawing(dat);

  EXPECT_EQ(RunCadDraw(cad, dir.path()), CadDrawEnd::Drawn);
  EXPECT_EQ(cad.DxfContent(),
            kHead +
                Lines({"  0", "TEXT", "  8", "0", " 10", "4.000000", " 20", "5.000000", " 40",
                       "2.500000", "  1", "a   0 LINE"}) +
                kTail);
}

// What the stand-in writes, an outside reader takes as written: Japanese
// layer names and texts come back as they stood in the drawing file and the
// audit finds nothing to mend.
TEST_F(StandInTest, ItsDxfReadsBackInAnOutsideReader) {
  TextWriter dat;
  for (const char* s : {"LINE", "0", "0", "10", "0"}) dat.Line(s);
  dat.Line("LAYER").Line("外径線").Line("5");
  for (const char* s : {"ARC", "5", "6", "10", "180", "-90"}) dat.Line(s);
  for (const char* s : {"CIRCLE", "1", "2", "3"}) dat.Line(s);
  for (const char* s : {"TEXT", "4", "5", "2.5", "軸の応力計算"}) dat.Line(s);
  for (const char* s : {"ELLIPSE", "0", "0", "10", "0", "0", "20", "0", "360"}) dat.Line(s);
  Drawing(dat);
  EXPECT_EQ(RunCadDraw(cad, dir.path()), CadDrawEnd::Drawn);
  ASSERT_TRUE(cad.Publish());

  const EzdxfReading r = ReadWithEzdxf(cad.DxfPath());
  ASSERT_FALSE(r.ReaderMissing()) << r.output;
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.encoding, "cp932");
  EXPECT_EQ(r.entities, (std::vector<std::string>{"LINE\t0\t", "ARC\t外径線\t", "CIRCLE\t外径線\t",
                                                  "TEXT\t外径線\t軸の応力計算", "ELLIPSE\t外径線\t"}))
      << r.output;
}

TEST_F(StandInTest, NothingIsWrittenWhenThereWasNothingToDraw) {
  EXPECT_EQ(RunCadDraw(cad, dir.path()), CadDrawEnd::NoDrawingFile);
  EXPECT_FALSE(cad.DrawingBegun());
  EXPECT_TRUE(cad.Publish());
  EXPECT_FALSE(FileExists(dir.path() + "CADDRAW.DXF"));
  EXPECT_TRUE(ui->opened.empty());
}

// A desktop without a program for DXF files: the drawing is there, and the
// user is told where instead of being told that drawing failed.
TEST_F(StandInTest, ADxfThatCannotBeOpenedIsReportedWhereItWasWritten) {
  TextWriter dat;
  dat.Line("CIRCLE").Line("0").Line("0").Line("1");
  Drawing(dat);
  ui->openSucceeds = false;
  EXPECT_EQ(RunCadDraw(cad, dir.path()), CadDrawEnd::Drawn);
  EXPECT_TRUE(cad.Publish());
  EXPECT_TRUE(FileExists(cad.DxfPath()));
  ASSERT_EQ(ui->messages.size(), 2u);  // the placement prompt, then where the file is
  EXPECT_EQ(ui->messages[1].prompt, WrittenNotOpenedText(cad.DxfPath()));
  EXPECT_EQ(ui->messages[1].title, "qyDraw");
  EXPECT_EQ(ui->messages[1].style, vbExclamation);
}

TEST_F(StandInTest, AnUnwritableFolderIsReported) {
  TextWriter dat;
  dat.Line("CIRCLE").Line("0").Line("0").Line("1");
  Drawing(dat);
  EXPECT_EQ(RunCadDraw(cad, dir.path()), CadDrawEnd::Drawn);
  DxfStandIn elsewhere(dir.path() + "missing/");
  EXPECT_EQ(RunCadDraw(elsewhere, dir.path()), CadDrawEnd::Drawn);
  EXPECT_FALSE(elsewhere.Publish());
  EXPECT_TRUE(ui->opened.empty());
}

}  // namespace
}  // namespace zel
