#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/drawfile.h"
#include "common/files.h"
#include "common/geometry.h"
#include "common/paths.h"
#include "common/textio.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

// The tests' temporary folder: one that cannot be made fails the test that
// wanted it, naming where, instead of building a path from nothing.
TEST(TempFolder, AFolderThatCannotBeMadeFailsNamingItsParent) {
  TempFolder parent;
  const std::string missing = parent.path() + "none";
  try {
    TempFolder folder(missing);
    ADD_FAILURE() << "made " << folder.path();
  } catch (const std::system_error& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
  }
}

TEST(Degrees, CosSinAndConversions) {
  EXPECT_EQ(CosDeg(90), 0.0);
  EXPECT_EQ(CosDeg(-90), 0.0);
  EXPECT_NE(CosDeg(270), 0.0);  // only ±90 are special
  EXPECT_NEAR(CosDeg(270), 0.0, 1e-13);
  EXPECT_DOUBLE_EQ(CosDeg(60), std::cos(60.0 / 180.0 * 3.14159265358979));
  EXPECT_DOUBLE_EQ(CosDeg(0), 1.0);
  EXPECT_DOUBLE_EQ(SinDeg(30), std::sin(30.0 / 180.0 * 3.14159265358979));
  EXPECT_EQ(DegToRad(180), 3.14159265358979);
  EXPECT_EQ(RadToDeg(3.14159265358979), 180.0);
}

TEST(Paths, StripExtension) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"data.Z8JK", "data"}, {"a.txt", "a"},   {"abc.de", "abc.de"},
                        {"a.b", "a.b"},        {".txt", ".txt"}, {"軸データ.csv", "軸データ"},
                        {"データ.Z8JK", "データ"}, {"", ""}};
  for (const Case& c : cases) {
    std::string name = c.in;
    EXPECT_EQ(StripExtension(name), c.out) << c.in;
    EXPECT_EQ(name, c.out);  // the caller's variable changes too
  }
}

TEST(Paths, GetLongPath) {
  TempFolder dir;
  EXPECT_EQ(GetLongPath(dir.path() + "missing.Z8JK"), "");
  EXPECT_EQ(GetLongPath(""), "");
  TextWriter().Line("x").Commit(dir.path() + "a.Z8JK");
  const std::string lp = GetLongPath(dir.path() + "./a.Z8JK");
  EXPECT_EQ(lp.substr(lp.size() - 7), "/a.Z8JK");
  EXPECT_EQ(lp.find("/./"), std::string::npos);
}

// A path read back from a CP932 file is the folder on disk it was written
// from: CP932 keeps "〜" and "−" as its own "～" and "－". A part on disk as
// written stays (a folder "図～" of its own), and a part no entry matches
// stays as written with all after it.
TEST(Paths, APathReadBackFromCp932IsTheFolderOnDisk) {
  TempFolder dir;
  const std::string d = dir.path();
  std::filesystem::create_directories(d + "図〜/部品−1");
  std::filesystem::create_directories(d + "both〜");
  std::filesystem::create_directories(d + "both～");
  const struct {
    std::string stored;
    std::string onDisk;
  } cases[] = {
      {Cp932ToUtf8(Utf8ToCp932(d + "図〜/部品−1/")), d + "図〜/部品−1/"},
      {d + "図～/部品－1", d + "図〜/部品−1"},
      {d + "図～/部品－1/形状.dxf", d + "図〜/部品−1/形状.dxf"},
      {d + "図～/なし/図～/", d + "図〜/なし/図～/"},
      {d + "both～/", d + "both～/"},
      {d + "図?/", d + "図?/"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PathOnDisk(c.stored), c.onDisk) << c.stored;
}

// Readers take the texts of a DXF file in the code page its header names;
// without one they guess, and Japanese layer names come out garbled.
TEST(DrawFile, DxfFramingDeclaresTheVersionAndTheCodePage) {
  TextWriter out;
  BeginDxfEntities(out);
  EndDxfEntities(out);
  EXPECT_EQ(out.Content(), Lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9",
                                  "$DWGCODEPAGE", "  3", "ANSI_932", "  0", "ENDSEC", "  0", "SECTION", "  2",
                                  "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
}

TEST(DrawFile, LineRecords) {
  {
    TextWriter w;
    WriteDrawLine(w, 0, 0, 0.00005, 0.00005);
    DxfStyle style{"", "7"};
    WriteDxfLine(w, style, 0, 0, 0.00005, 0.00005);
    EXPECT_EQ(w.Content(), "");
  }
  {
    TextWriter w;
    WriteDrawLine(w, 0, 0, 12.5, -3);
    EXPECT_EQ(w.Content(), "LINE\r\n 0 \r\n 0 \r\n 12.5 \r\n-3 \r\n");
  }
  {
    TextWriter w;
    WriteDxfLine(w, DxfStyle{"", "7"}, 0, 0, 12.5, -3);
    EXPECT_EQ(w.Content(),
              "  0\r\nLINE\r\n  8\r\n0\r\n 62\r\n7\r\n 10\r\n0.000000\r\n 20\r\n0.000000\r\n"
              " 11\r\n12.500000\r\n 21\r\n-3.000000\r\n");
  }
  {
    TextWriter w;
    WriteDxfLine(w, DxfStyle{"外径", ""}, 1, 2, 3, 4);
    EXPECT_EQ(w.Content(),
              "  0\r\nLINE\r\n  8\r\n外径\r\n 10\r\n1.000000\r\n 20\r\n2.000000\r\n"
              " 11\r\n3.000000\r\n 21\r\n4.000000\r\n");
  }
  {
    TextWriter w;
    WriteDrawLayer(w, "OUT", "");
    EXPECT_EQ(w.Content(), "LAYER\r\nOUT\r\n\r\n");
  }
}

// Layer and colour texts typed in earlier versions or edited in a settings
// file: the entity head writes only what a DXF reader takes.
TEST(DrawFile, DxfEntityHeadWritesOnlyValidLayersAndColours) {
  struct Case {
    const char* layer;
    const char* color;
    const char* layerWritten;
    const char* colorWritten;  // nullptr: no colour group
  };
  const Case cases[] = {
      {"外形線", "7", "外形線", "7"},
      {"L", "0", "L", "0"},
      {"L", "256", "L", "256"},
      {"L", " 12 ", "L", "12"},
      {"L", "red", "L", nullptr},
      {"L", "赤", "L", nullptr},
      {"L", "257", "L", nullptr},
      {"L", "-1", "L", nullptr},
      {"L", "7.5", "L", nullptr},
      {"L", "7x", "L", nullptr},
      {"two\r\nlines", "3", "0", "3"},
      {"tab\there", "", "0", nullptr},
      {"", "", "0", nullptr},
  };
  for (const Case& c : cases) {
    TextWriter w;
    WriteDxfEntityHead(w, DxfStyle{c.layer, c.color}, "LINE");
    std::string want = std::string("  0\r\nLINE\r\n  8\r\n") + c.layerWritten + "\r\n";
    if (c.colorWritten) want += std::string(" 62\r\n") + c.colorWritten + "\r\n";
    EXPECT_EQ(w.Content(), want) << c.layer << " / " << c.color;
  }
}

}  // namespace
}  // namespace zel
