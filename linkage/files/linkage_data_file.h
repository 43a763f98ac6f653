// The linkage data file (kind "Z8LK"; files of the previous version, "LK1",
// have the same layout): the three head lines, the folder and name of the
// imported drawing (lines 4 and 5, whole lines), the model's lines in the
// data-file layout (model_lines.h), then, unless the file ends after the
// drive rows, the report title and the comment lines. There are no reserved
// "0" lines. An empty model with a one-line comment gives 3192 lines.
//
// A file is parsed into a copy of the current model and taken only when it
// was understood whole.
#pragma once

#include <optional>
#include <string>

#include "common/table_fields.h"
#include "frame/data_file_frame.h"
#include "linkage/core/linkage_model.h"
#include "linkage/files/model_lines.h"

namespace zel::linkage {

inline constexpr const char* kLinkCaption = "リンク機構の計算";
inline constexpr const char* kSaveDoneTitle = "現データ保存";
inline constexpr const char* kSaveFailedMessage = "データ保存に失敗しました．";

// Caption, name check "リンク", kind tag, previous extension and dialog
// types of the linkage calculator; a file whose kind line is the link-type
// cam's is refused.
DataFileKind LinkageDataKind();

// The whole content of a data file (UTF-8, CR LF).
std::string ComposeLinkageDataFile(const LinkageModel& model, const ControlTexts& controls,
                                   const std::string& title, const std::string& comment);

// Writes folder & name whole; false when it could not be written (the old
// file then stays).
bool WriteLinkageDataFile(const std::string& folder, const std::string& name,
                          const LinkageModel& model, const ControlTexts& controls,
                          const std::string& title, const std::string& comment);
// The texts such a file holds besides the report title and comment (the
// imported drawing's path, ModelLineTexts), for the save to name those it
// keeps with "?".
std::vector<KeptText> LinkageDataFileTexts(const LinkageModel& model);

// A file understood whole.
struct LinkageFileRead {
  LinkageModel Model;  // the current model with everything the file holds put in
  std::array<int, kElementSlots - 1> BaseNodes{};  // the stored base nodes of slots 2..21
  DataFileFrame Frame;                             // HasReport false: keep title and comment
};

struct LinkageFileLoad {
  DataFileStatus Status = DataFileStatus::NoName;
  std::optional<LinkageFileRead> Read;  // set exactly when Status is Read
  DataFileFault Fault;                  // NotUnderstood: the line not understood
};

// How the read's message speaks of a moving layer's base-node list: "データの
// 移動基準節点（節点 4）がレイヤー（LINK01）にありません．節点 4 を残しました．".
inline constexpr TableNaming kBaseNodeListNaming{"レイヤー", "節点", kMissingRowsTitle};
// A stored base node `node` that the list of the layer `layerName` lacks (a
// file edited by hand, or written for other shapes): the window keeps it, so
// that a save writes it back as it was, and the read names it.
MissingRow UnlistedBaseNode(const std::string& layerName, int node);

// Parses folder & name against a copy of `current`; nothing changes.
LinkageFileLoad LoadLinkageDataFile(const std::string& folder, const std::string& name,
                                    const LinkageModel& current);
// The same on lines already read.
LinkageFileLoad ParseLinkageDataFile(const std::vector<std::string>& lines,
                                     const std::string& name, const LinkageModel& current);

}  // namespace zel::linkage
