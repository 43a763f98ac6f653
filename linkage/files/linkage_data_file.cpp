#include "linkage/files/linkage_data_file.h"

#include "common/files.h"

namespace zel::linkage {

namespace {

void WriteBody(TextWriter& w, const LinkageModel& m, const ControlTexts& controls) {
  w.Line(m.ShapeDxfFolder).Line(m.ShapeDxfName);
  WriteModelLines(w, m, controls, ModelLayout::DataFile);
}

}  // namespace

std::vector<KeptText> LinkageDataFileTexts(const LinkageModel& model) {
  std::vector<KeptText> texts{{TextKind::Path, model.ShapeDxfFolder + model.ShapeDxfName}};
  for (KeptText& t : ModelLineTexts(model)) texts.push_back(std::move(t));
  return texts;
}

namespace {

BodyEnd ReadBody(LineCursor& in, LinkageFileRead& read) {
  // The drawing as the disk names it: the file keeps a folder "図〜" as
  // CP932's "図～".
  std::string& folder = read.Model.ShapeDxfFolder;
  std::string& name = read.Model.ShapeDxfName;
  folder = PathOnDisk(in.Line());
  name = in.Line();
  if (!folder.empty() && IsPlainFileName(name)) name = FileNameOf(PathOnDisk(folder + name));
  read.BaseNodes = ReadModelLines(in, read.Model, ModelLayout::DataFile).BaseNodes;
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

}  // namespace

MissingRow UnlistedBaseNode(const std::string& layerName, int node) {
  const std::string stored = "節点 " + std::to_string(node);
  return {kBaseNodeListNaming, layerName, "移動基準節点", stored, stored + " を残しました．"};
}

DataFileKind LinkageDataKind() {
  DataFileKind k;
  k.BaseCaption = kLinkCaption;
  k.NameCheck = "リンク";
  k.KindTag = "Z8LK";
  k.PreviousExt = "LK1";
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  k.ReservedLines = ReservedLinesPlace::None;
  // The link-type plate cam's caption "リンク形揺動従節板カム" holds the test
  // word too: its files are told by their kind line.
  k.OtherKindLines = {"Z8C6", "C06"};
  return k;
}

std::string ComposeLinkageDataFile(const LinkageModel& model, const ControlTexts& controls,
                                   const std::string& title, const std::string& comment) {
  return ComposeDataFile(
      LinkageDataKind(), "", kSavedFileComment,
      [&](TextWriter& w, bool) { WriteBody(w, model, controls); }, title, comment);
}

bool WriteLinkageDataFile(const std::string& folder, const std::string& name,
                          const LinkageModel& model, const ControlTexts& controls,
                          const std::string& title, const std::string& comment) {
  std::string n = name;
  return !name.empty() &&
         WriteDataFileFrame(
             LinkageDataKind(), folder, n, kSavedFileComment,
             [&](TextWriter& w, bool) { WriteBody(w, model, controls); }, title, comment);
}

LinkageFileLoad ParseLinkageDataFile(const std::vector<std::string>& lines,
                                     const std::string& name, const LinkageModel& current) {
  LinkageFileLoad load;
  LinkageFileRead read{current, {}, {}};
  auto frame = ParseDataFile(
      LinkageDataKind(), lines, name, [&](LineCursor& in, bool) { return ReadBody(in, read); },
      &load.Status, &load.Fault);
  if (frame) {
    read.Frame = std::move(*frame);
    load.Read = std::move(read);
  }
  return load;
}

LinkageFileLoad LoadLinkageDataFile(const std::string& folder, const std::string& name,
                                    const LinkageModel& current) {
  LinkageFileLoad load;
  if (folder.empty() || name.empty()) return load;
  const auto lines = ReadDataFileLines(folder + name, &load.Fault);
  if (!lines) {
    load.Status = DataFileStatus::Unreadable;
    return load;
  }
  return ParseLinkageDataFile(*lines, name, current);
}

}  // namespace zel::linkage
