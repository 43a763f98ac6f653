// The belt's output files against golden files, for a three-pulley toothed
// layout with a crossing and a two-pulley flat layout computed by the core:
// the drawing file, the DXF file (also as an outside reader takes it), the
// CSV file, the clipboard text, ZEL8DATA.TMP and ZEL8IMG.TMP. The golden
// files hold the UTF-8 text with CR LF line ends that is written as CP932.
// ZEL_UPDATE_GOLDEN=1 writes them anew from the current output.
#include <gtest/gtest.h>


#include "belt/core/belt_format.h"
#include "belt/core/belt_results.h"
#include "belt/core/belt_view.h"
#include "belt/outputs/belt_outputs.h"
#include "common/recording_canvas.h"
#include "common/textio.h"
#include "tests/support/cp932_characters.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

using namespace zel;

namespace {

struct Layout {
  BeltModel Model;
  BeltView View;
  BeltOutputTexts Texts;
};

// The window's chain without a window: pitch diameters, results and the
// picture's extents, then the texts its boxes and labels would show.
Layout Compute(BeltModel m, const std::vector<std::array<const char*, 4>>& rows) {
  for (size_t r = 0; r < rows.size(); ++r) {
    m.PulleyXText[r] = rows[r][0];
    m.PulleyX[r] = Val(rows[r][0]);
    m.PulleyYText[r] = rows[r][1];
    m.PulleyY[r] = Val(rows[r][1]);
    if (m.FlatKind()) {
      m.FlatPulleyODText[r] = rows[r][2];
      m.FlatPulleyOD[r] = Val(rows[r][2]);
    } else {
      m.PulleyTeethText[r] = rows[r][2];
      m.PulleyTeeth[r] = static_cast<std::int16_t>(Val(rows[r][2]));
      m.BackPulleyODText[r] = rows[r][3];
      m.BackPulleyOD[r] = Val(rows[r][3]);
    }
  }
  CalcPitchDiameters(m);
  EXPECT_EQ(ShowBeltResultTexts(m), BeltShowOutcome::Shown);
  Layout l;
  RecordingCanvas pic;
  BeltViewRequest request;
  request.PictureWidth = request.PictureHeight = 400;
  EXPECT_TRUE(DrawBelt(pic, m, request, l.View));
  const BeltBoxes boxes = PulleyRowBoxes(m);
  BeltOutputTexts& t = l.Texts;
  t.Flat = m.FlatKind();
  t.KindName = m.BeltKindName[static_cast<size_t>(m.KindIndex)];
  t.Pitch = m.BeltKindPitch[static_cast<size_t>(m.KindIndex)];
  t.Corr = m.BeltKindCorr[static_cast<size_t>(m.KindIndex)];
  t.Thickness = boxes.Thickness;
  t.LengthLabel = m.BeltLengthText;
  for (int r = 0; r < kBeltRows; ++r) {
    t.Rows[r] = {boxes.Rows[r].X, boxes.Rows[r].Y, boxes.Rows[r].Teeth, boxes.Rows[r].Diameter,
                 r == 0 ? -1 : m.PulleyRot[r], m.PitchText[r], m.AngleText[r], m.CrossText[r]};
  }
  l.Model = m;
  return l;
}

BeltModel Kinds() {
  BeltModel m;
  m.BeltKindName[0] = "ＨＴＤ　８Ｍ";
  m.BeltKindPitch[0] = 8;
  m.BeltKindCorr[0] = 3.868;
  m.BeltKindName[1] = kFlatBeltName;
  m.BeltKindCount = 1;
  return m;
}

Layout Toothed() {
  BeltModel m = Kinds();
  m.KindIndex = 0;
  m.PulleyRot[2] = kRotReversed;
  m.PulleyRot[4] = kRotOff;
  return Compute(m, {{"0", "0", "30", ""}, {"300", "0", "30", ""}, {"150", "120", "0", "40"},
                     {"80", "", "20", ""}, {"10", "10", "20", ""}});
}

Layout Flat() {
  BeltModel m = Kinds();
  m.KindIndex = 1;
  m.BeltThickness = 2;
  m.BeltThicknessText = "2";
  return Compute(m, {{"0", "0", "98", ""}, {"300", "0", "98", ""}});
}

const BeltOutputHeading kHeading{"ベルトの長さ計算", "題", "[belt.Z8BL]-2024/3/5", "一行目\r\n二行目"};

void Golden(const std::string& name, const std::string& content) {
  EXPECT_EQ(test::GoldenDifference(content, testing_paths::Fixture("belt/outputs/golden/" + name)), "");
}

std::string Cad(const Layout& l) {
  TextWriter out;
  WriteBeltCadDrawing(out, BeltEntities(l.Model, l.View.ImgHalf), {"BELT", "3"});
  return out.Content();
}

std::string Dxf(const Layout& l) {
  TextWriter out;
  WriteBeltDxf(out, BeltEntities(l.Model, l.View.ImgHalf), {"BELT", "3"});
  return out.Content();
}

std::string Csv(const Layout& l) {
  TextWriter out;
  WriteBeltCsv(out, l.Texts, kHeading);
  return out.Content();
}

std::string Data(const Layout& l) {
  TextWriter out;
  report::WriteHandoffData(out, kHeading.Title, kHeading.FileDateText, BeltReportSections(l.Texts),
                           {"一行目", "二行目"});
  return out.Content();
}

std::string Picture(const Layout& l) {
  BeltReportSource src;
  src.BaseCaption = kHeading.Caption;
  src.Texts = &l.Texts;
  src.Model = &l.Model;
  src.ImgHalf = l.View.ImgHalf;
  src.PictureHeightTwips = 6000;
  src.PictureWidthTwips = 6000;
  return BeltPictureFile(src).Content();
}

}  // namespace

TEST(BeltGolden, ToothedLayoutWithACrossing) {
  const Layout l = Toothed();
  ASSERT_EQ(l.Model.CrossPresent, 1);
  Golden("toothed_CADDRAW.DAT", Cad(l));
  Golden("toothed.dxf", Dxf(l));
  Golden("toothed.csv", Csv(l));
  Golden("toothed_clipboard.txt", PasteText(BeltPasteRows(l.Texts, kHeading)));
  Golden("toothed_ZEL8DATA.TMP", Data(l));
  Golden("toothed_ZEL8IMG.TMP", Picture(l));
}

TEST(BeltGolden, FlatLayout) {
  const Layout l = Flat();
  Golden("flat_CADDRAW.DAT", Cad(l));
  Golden("flat.csv", Csv(l));
  Golden("flat_clipboard.txt", PasteText(BeltPasteRows(l.Texts, kHeading)));
  Golden("flat_ZEL8DATA.TMP", Data(l));
}

// Its layer as named, also one CP932 would write as other characters (a
// "¥" as a backslash, which no layer name may hold).
TEST(BeltGolden, TheDxfFileReadsCleanInAnOutsideReader) {
  TempFolder folder;
  const Layout l = Toothed();
  const std::vector<std::string> layers = {"BELT", "BELT¥", kCp932LookAlikeText};
  std::vector<std::string> paths;
  for (const std::string& layer : layers) {
    paths.push_back(folder.path() + "belt" + std::to_string(paths.size()) + ".dxf");
    TextWriter out;
    WriteBeltDxf(out, BeltEntities(l.Model, l.View.ImgHalf), {layer, "3"});
    ASSERT_TRUE(out.Commit(paths.back()));
  }
  const std::vector<EzdxfReading> readings = ReadManyWithEzdxf(paths);
  for (size_t i = 0; i < layers.size(); ++i) {
    const EzdxfReading& r = readings[i];
    ASSERT_FALSE(r.ReaderMissing()) << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(r.entities.size(), 12u) << r.output;
    EXPECT_EQ(r.entities[0], "CIRCLE\t" + layers[i] + "\t") << r.output;
  }
}
