// Every calculator's data file opened in every other calculator: the shipped
// samples, and the files the suite's own writers made for the fuzz targets
// (previous-version layouts, settings files, cam-curve files). A reader takes
// the files of its own kind and refuses every other one with its own
// refusal, so that no file is read as the data of another calculator, and a
// file named with the reader's own extensions or as a memory slot is refused
// all the same. Every other file the suite ships or writes (tables, report
// templates and hand-off files, pictures, CAD lists) is never taken either:
// refused, or failed with the reader's message where its first line happens
// to hold the reader's test word. A sample with a control character inside
// one of its values is refused by its own reader. New samples and seeds join
// the cases by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "belt/core/belt_kinds.h"
#include "belt/files/belt_data_file.h"
#include "cam/files/cam_data_file.h"
#include "cam/files/cam_profile.h"
#include "cam_curve/files/cam_curve_data_file.h"
#include "chain/files/chain_data_file.h"
#include "common/cam_curve_file.h"
#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "gd2/files/gd2_data_file.h"
#include "gear/files/gear_data_file.h"
#include "linkage/files/drive_part.h"
#include "linkage/files/linkage_data_file.h"
#include "platform/fake_platform.h"
#include "power/files/power_data_file.h"
#include "shaft/files/shaft_data_file.h"
#include "spring/compression/files/compression_data_file.h"
#include "spring/tension/files/tension_data_file.h"
#include "spring/torsion/files/torsion_data_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

enum class Outcome { Read, Refused, NotRead };

std::string Said(Outcome o) {
  switch (o) {
    case Outcome::Read:
      return "read";
    case Outcome::Refused:
      return "refused";
    case Outcome::NotRead:
      return "not read";
  }
  return "";
}

Outcome OfStatus(DataFileStatus status) {
  if (status == DataFileStatus::Read) return Outcome::Read;
  return status == DataFileStatus::Refused ? Outcome::Refused : Outcome::NotRead;
}

// A reader that speaks for itself: refused when it showed the kind's refusal
// and emptied the name.
Outcome OfRead(bool read, const std::string& name, const DataFileKind& kind, const FakePlatform& fake) {
  if (read) return Outcome::Read;
  return name.empty() && fake.LastMessage().prompt == RefusalMessage(kind) ? Outcome::Refused : Outcome::NotRead;
}

struct DataReader {
  DataFileKind kind;
  std::function<Outcome(const std::string& folder, std::string name, FakePlatform& fake)> open;
};

template <typename File, typename Data>
Outcome SpringRead(const std::string& folder, const std::string& name) {
  Data data;
  ReportSettingsRecord report;
  File file(data, report);
  return OfStatus(file.Prepare(folder, name).Status);
}

std::vector<DataReader> Readers() {
  std::vector<DataReader> readers = {
      {ShaftDataKind(),
       [](const std::string& folder, std::string name, FakePlatform& fake) {
         ShaftModel model;
         ReportSettingsRecord report;
         ShaftDataFile file(model, report);
         std::string comment;
         const bool read = file.ReadDataFile(folder, name, comment);
         return OfRead(read, name, ShaftDataKind(), fake);
       }},
      {TensionDataKind(),
       [](const std::string& folder, std::string name, FakePlatform&) {
         return SpringRead<TensionDataFile, TensionSpringData>(folder, name);
       }},
      {CompressionDataKind(),
       [](const std::string& folder, std::string name, FakePlatform&) {
         return SpringRead<CompressionDataFile, CompressionSpringData>(folder, name);
       }},
      {TorsionDataKind(),
       [](const std::string& folder, std::string name, FakePlatform&) {
         return SpringRead<TorsionDataFile, TorsionSpringData>(folder, name);
       }},
      {linkage::LinkageDataKind(),
       [](const std::string& folder, std::string name, FakePlatform&) {
         return OfStatus(linkage::LoadLinkageDataFile(folder, name, linkage::LinkageModel{}).Status);
       }},
      {GearDataKind(),
       [](const std::string& folder, std::string name, FakePlatform& fake) {
         ReportSettingsRecord report;
         GearDataFile file(report);
         file.Apply = [](const GearInputs&) {};
         std::string comment;
         const bool read = file.ReadDataFile(folder, name, comment);
         return OfRead(read, name, GearDataKind(), fake);
       }},
      {ChainDataKind(),
       [](const std::string& folder, std::string name, FakePlatform& fake) {
         ReportSettingsRecord report;
         ChainDataFile file(report);
         file.Sizes = [] { return ChainListSizes{30, 10}; };
         file.Apply = [](const ChainInputs&) {};
         std::string comment;
         const bool read = file.ReadDataFile(folder, name, comment);
         return OfRead(read, name, ChainDataKind(), fake);
       }},
      {BeltDataKind(),
       [](const std::string& folder, std::string name, FakePlatform&) {
         ReportSettingsRecord report;
         BeltDataFile file(report);
         file.KindCount = [] { return kStoredFlatBelt; };
         return OfStatus(file.Prepare(folder, name).Status);
       }},
      {gd2::Gd2DataKind(),
       [](const std::string& folder, std::string name, FakePlatform&) {
         return OfStatus(gd2::LoadGd2DataFile(folder, name).Status);
       }},
      {power::PowerDataKind(),
       [](const std::string& folder, std::string name, FakePlatform&) {
         ReportSettingsRecord report;
         power::PowerDataFile file(report);
         return OfStatus(file.Prepare(folder, name).Status);
       }},
      {cam_curve::CamCurveDataKind(),
       [](const std::string& folder, std::string name, FakePlatform&) {
         return OfStatus(cam_curve::LoadCamCurveDataFile(folder, name).Status);
       }},
  };
  for (const cam::CamProgram program : cam::AllCamPrograms()) {
    const cam::CamProgramProfile& profile = cam::CamProfile(program);
    readers.push_back({cam::CamDataFileKind(profile),
                       [&profile](const std::string& folder, std::string name, FakePlatform&) {
                         const cam::CamReadStatus status =
                             cam::ReadCamDataFile(profile, folder, name, cam::CamData{}).Status;
                         if (status == cam::CamReadStatus::Read) return Outcome::Read;
                         return status == cam::CamReadStatus::NotThisKind ? Outcome::Refused : Outcome::NotRead;
                       }});
  }
  return readers;
}

std::string UpperExtension(const std::string& name) {
  std::string ext = fs::path(name).extension().string();
  if (!ext.empty()) ext.erase(0, 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
  return ext;
}

bool OwnFile(const DataFileKind& kind, const std::string& name) {
  const std::string ext = UpperExtension(name);
  return ext == kind.KindTag || ext == kind.PreviousExt;
}

struct DataFileCase {
  std::string path;
  bool sample;    // a shipped sample: its own reader must take it whole
  bool dataKind;  // a data, memory-slot, settings or cam-curve file: refused by every other reader
};

std::vector<DataFileCase> Files() {
  std::vector<DataFileCase> files;
  for (const auto& e : fs::directory_iterator(testing_paths::ShippedData("Sample"))) {
    const bool drawing = UpperExtension(e.path().string()) == "DXF";
    files.push_back({e.path().string(), !drawing, !drawing});
  }
  for (const auto& e : fs::directory_iterator(testing_paths::ShippedData("Default"))) {
    files.push_back({e.path().string(), false, false});
  }
  for (const auto& folder : fs::directory_iterator(testing_paths::Fixture("fuzz/seeds"))) {
    if (!folder.is_directory()) continue;
    const std::string target = folder.path().filename().string();
    const bool ours = target.ends_with("_data") || target.ends_with("_settings") || target == "cam_curves";
    for (const auto& e : fs::directory_iterator(folder.path())) files.push_back({e.path().string(), false, ours});
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  return files;
}

TEST(DataFilesOfAnotherCalculator, EachReaderTakesItsOwnFilesAndRefusesEveryOther) {
  const std::vector<DataFileCase> files = Files();
  ASSERT_GE(files.size(), 100u);
  const std::vector<DataReader> readers = Readers();
  int samplesRead = 0;
  TempFolder dir;
  for (const DataFileCase& file : files) {
    const auto bytes = ReadFileBytes(file.path);
    ASSERT_TRUE(bytes) << file.path;
    const std::string name = fs::path(file.path).filename().string();
    const std::string shown = fs::path(file.path).parent_path().filename().string() + "/" + name;
    WriteBytes(dir.path() + name, *bytes);
    for (const DataReader& reader : readers) {
      const std::string& tag = reader.kind.KindTag;
      if (OwnFile(reader.kind, file.path)) {
        if (!file.sample) continue;
        ScopedFakePlatform fake;
        EXPECT_EQ(Said(reader.open(dir.path(), name, *fake)), Said(Outcome::Read)) << tag << " its own " << shown;
        ++samplesRead;
        continue;
      }
      // Under the reader's own extensions and as a memory slot: the name
      // decides the layout a reader expects, never whether it takes a file.
      for (const std::string& as :
           {"foreign." + tag, "foreign." + reader.kind.PreviousExt, std::string("ClcMemo_01.qv$")}) {
        WriteBytes(dir.path() + as, *bytes);
        ScopedFakePlatform fake;
        const Outcome outcome = reader.open(dir.path(), as, *fake);
        if (file.dataKind) {
          EXPECT_EQ(Said(outcome), Said(Outcome::Refused)) << tag << " reading " << shown << " as " << as;
        } else {
          EXPECT_NE(Said(outcome), Said(Outcome::Read)) << tag << " reading " << shown << " as " << as;
        }
      }
    }
  }
  EXPECT_GE(samplesRead, 17);  // every kind has a sample
}

// A shipped sample opened in an editor and saved in UTF-8 without the
// byte-order mark, as today's editors save a text, is read by its own
// calculator line for line as the CP932 sample is, with no line named for
// a byte it could not read, and so is one saved with the mark.
TEST(DataFilesSavedInUtf8, EachSampleIsReadByItsOwnReaderAsItsCp932Self) {
  const std::vector<DataReader> readers = Readers();
  TempFolder dir;
  int read = 0;
  for (const DataFileCase& file : Files()) {
    if (!file.sample) continue;
    const auto bytes = ReadFileBytes(file.path);
    ASSERT_TRUE(bytes) << file.path;
    const std::string name = fs::path(file.path).filename().string();
    std::vector<int> badLines;
    const auto cp932 = ReadDataFileLines(file.path, nullptr, &badLines);
    ASSERT_TRUE(cp932) << name;
    EXPECT_TRUE(badLines.empty()) << name;
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
      WriteBytes(dir.path() + name, mark + Cp932ToUtf8(*bytes));
      DataFileFault fault;
      const auto utf8 = ReadDataFileLines(dir.path() + name, &fault, &badLines);
      ASSERT_TRUE(utf8) << name;
      EXPECT_EQ(*utf8, *cp932) << name << (mark.empty() ? "" : " with the mark");
      EXPECT_TRUE(badLines.empty()) << name;
      for (const DataReader& reader : readers) {
        if (!OwnFile(reader.kind, file.path)) continue;
        ScopedFakePlatform fake;
        EXPECT_EQ(Said(reader.open(dir.path(), name, *fake)), Said(Outcome::Read)) << name;
        EXPECT_TRUE(fake->messages.empty()) << name << ": " << fake->LastMessage().prompt;
        ++read;
      }
    }
  }
  EXPECT_GE(read, 2 * 17);  // every kind has a sample
}

// The linkage's "駆動条件のみ読込" takes the drive part of a linkage file
// without its head lines: no other calculator's file gives it one.
TEST(DataFilesOfAnotherCalculator, OnlyALinkageFileGivesTheDrivePart) {
  for (const DataFileCase& file : Files()) {
    if (OwnFile(linkage::LinkageDataKind(), file.path)) continue;
    const auto lines = ReadTextLines(file.path, kDataFileLimit);
    ASSERT_TRUE(lines) << file.path;
    EXPECT_FALSE(linkage::ParseDrivePart(*lines)) << file.path;
  }
  const auto sample = ReadTextLines(testing_paths::ShippedData("Sample/四節リンク_例.Z8LK"), kDataFileLimit);
  ASSERT_TRUE(sample);
  EXPECT_TRUE(linkage::ParseDrivePart(*sample));
}

// The cam-curve file starts with a curve name in quotes, which may hold any
// calculator's test word ("修正正弦曲線" holds the editor's): no reader takes
// it for its caption, the editor's own data reader included.
TEST(DataFilesOfAnotherCalculator, ACamCurveFileIsRefusedWhateverItsFirstCurveIsCalled) {
  const auto seed = ReadTextFile(testing_paths::Fixture("fuzz/seeds/cam_curves/three_rows.dat"));
  ASSERT_TRUE(seed);
  CamCurveRows rows;
  ASSERT_GT(ReadCamCurveRows(*seed, rows), 0);
  TempFolder dir;
  for (const DataReader& reader : Readers()) {
    rows[0].Name = "修正" + reader.kind.NameCheck + "曲線";
    for (const std::string& as : {"foreign." + reader.kind.KindTag, "foreign." + reader.kind.PreviousExt}) {
      ASSERT_TRUE(WriteFileAtomic(dir.path() + as, Utf8ToCp932(ComposeCamCurveFile(rows))));
      ScopedFakePlatform fake;
      EXPECT_EQ(Said(reader.open(dir.path(), as, *fake)), Said(Outcome::Refused)) << rows[0].Name << " as " << as;
    }
  }
}

// What a reader made of a file: its outcome and the messages it showed.
struct Reading {
  std::string outcome;
  std::vector<std::string> shown;
  bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
  out << r.outcome;
  for (const std::string& m : r.shown) out << " / " << m;
  return out;
}

Reading ReadingOf(const DataReader& reader, const std::string& folder, const std::string& name,
                  const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  WriteBytes(folder + name, Utf8ToCp932(content));
  ScopedFakePlatform fake;
  Reading r{Said(reader.open(folder, name, *fake)), {}};
  for (const FakePlatform::Message& m : fake->messages) r.shown.push_back(m.prompt);
  return r;
}

// A reading with the line its messages name left out: a file refused at
// one line and one refused at another read alike but for it.
Reading WithoutLine(Reading r) {
  for (std::string& m : r.shown) m = m.substr(0, m.find("\r\nデータファイル（"));
  return r;
}

// A control character inside a value line of a sample ("1<NUL>0" where the
// roller radius "10" stood) is damage, not a number to read the digits
// around it as: the reader refuses the file as it refuses one cut short
// inside its values, with the same outcome and message, which names the
// damaged line where the cut file's names the line it lacks, and takes
// nothing. Every line of every sample that holds a number of two characters
// or more is tried.
TEST(DamagedValueLines, AControlCharacterInsideAValueIsRefusedAsAFileCutShortIs) {
  const std::vector<DataReader> readers = Readers();
  const char controls[] = {'\0', '\x01', '\x1B', '\x7F'};
  TempFolder dir;
  int tried = 0;
  for (const DataFileCase& file : Files()) {
    if (!file.sample) continue;
    const auto lines = ReadTextLines(file.path, kDataFileLimit);
    ASSERT_TRUE(lines && lines->size() > 4) << file.path;
    const std::string name = fs::path(file.path).filename().string();
    for (const DataReader& reader : readers) {
      if (!OwnFile(reader.kind, file.path)) continue;
      // The caption, kind and memo lines and one value line.
      const Reading cut = ReadingOf(reader, dir.path(), name, {lines->begin(), lines->begin() + 4});
      ASSERT_NE(cut.outcome, Said(Outcome::Read)) << name;
      for (size_t i = 3; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        const std::string value = TrimBlanks(line.substr(0, line.find(',')));
        if (value.size() < 2 || !ParseNumberText(value)) continue;
        std::vector<std::string> damaged = *lines;
        const char control = controls[static_cast<size_t>(tried++) % std::size(controls)];
        damaged[i].insert(line.find(value) + 1, 1, control);
        const Reading read = ReadingOf(reader, dir.path(), name, damaged);
        EXPECT_EQ(WithoutLine(read), WithoutLine(cut))
            << name << " line " << i + 1 << " \"" << line << "\" with character " << static_cast<int>(control);
        for (size_t m = 0; m < read.shown.size() && m < cut.shown.size(); ++m) {
          if (cut.shown[m] == WithoutLine(cut).shown[m]) continue;
          EXPECT_NE(read.shown[m].find("データファイル（" + name + "）の" + std::to_string(i + 1) + "行目が読み込めません．"),
                    std::string::npos)
              << read.shown[m];
        }
      }
    }
  }
  EXPECT_GE(tried, 300);
}

}  // namespace
}  // namespace zel
