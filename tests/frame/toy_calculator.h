// A made-up calculator for the frame's tests: a kind of its own (tag
// "Z8TY", previous extension "TY1") whose reserved lines stand where a test
// puts them, a body of a few values, and a stand-in window around the undo
// engine and the memory. Its item numbers differ from every real
// calculator's, so that nothing of one calculator hides in the frame.
//
// Body: Mode (whole), Length (real), Extra (whole, only in the current
// layout, as the springs' wire-list flag) and Label (a text read whole).
// With the reserved lines inside the body they stand after Extra.
#pragma once

#include <memory>
#include <string>

#include "common/startup.h"
#include "frame/calc_memory.h"
#include "frame/data_file_frame.h"
#include "frame/undo_engine.h"
#include "platform/fake_platform.h"
#include "tests/frame/undo_window_stand_in.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel::toy {

struct ToyData {
  int Mode = 0;
  double Length = 0;
  int Extra = 0;
  std::string Label;
  bool operator==(const ToyData&) const = default;
};

inline constexpr const char* kToyCaption = "おもちゃ計算";

inline DataFileKind ToyKind(ReservedLinesPlace place) {
  DataFileKind k;
  k.BaseCaption = kToyCaption;
  k.NameCheck = "おもちゃ";
  k.KindTag = "Z8TY";
  k.PreviousExt = "TY1";
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  k.ReservedLines = place;
  return k;
}

inline void WriteToyBody(TextWriter& w, const ToyData& d, ReservedLinesPlace place,
                         bool previous) {
  w.Item(d.Mode).Item(d.Length);
  if (!previous) w.Item(d.Extra);
  if (place == ReservedLinesPlace::InBody) WriteReservedLines(w, previous);
  w.Line(d.Label);
}

inline BodyEnd ReadToyBody(LineCursor& in, ToyData& d, ReservedLinesPlace place, bool previous) {
  d.Mode = in.WholeIn(0, 3);
  d.Length = in.Number();
  if (!previous) d.Extra = in.Whole();
  if (place == ReservedLinesPlace::InBody) SkipReservedLines(in, previous);
  d.Label = in.Line();
  return BodyEnd::Full;
}

// The toy's data file: its data and report texts, written and read through
// the frame.
class ToyFile {
 public:
  explicit ToyFile(ReservedLinesPlace place = ReservedLinesPlace::AfterBody)
      : kind(ToyKind(place)) {}

  DataFileKind kind;
  ToyData data;
  std::string title, comment;

  BodyWriter Writer() const {
    return [this](TextWriter& w, bool previous) {
      WriteToyBody(w, data, kind.ReservedLines, previous);
    };
  }

  // As a calculator's data file: the memory and the undo engine reach it
  // through DataFileAccessOf.
  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& memo,
                     FileForm form = FileForm::Exchange) const {
    return WriteDataFileFrame(kind, folder, name, memo, Writer(), title, comment, form);
  }
  std::optional<PreparedData> Prepare(const std::string& folder, std::string& name) {
    auto copy = std::make_shared<ToyData>(data);
    const auto frame = ReadDataFileFrame(kind, folder, name, [&](LineCursor& in, bool previous) {
      return ReadToyBody(in, *copy, kind.ReservedLines, previous);
    });
    if (!frame) return std::nullopt;
    return PreparedData{frame->Memo, [this, copy, f = *frame] {
                          data = *copy;
                          if (f.HasReport) {
                            title = f.Title;
                            comment = f.Comment;
                          }
                        }};
  }
  DataFileAccess Access() { return DataFileAccessOf(*this); }
};

// Item numbers of the toy window: a tab switch (keeps the memory highlight,
// as in the springs), three fields, a row command that is not redone and the
// memory read.
enum ToyUndoItem : int {
  kToyTab = 1, kToyMode = 2, kToyLength = 3, kToyLabel = 4,  // field steps
  kToyRow = 60,                                              // not redone
  kToyMemoryRead = 80,                                       // whole data
};

inline UndoConfig ToyUndoConfig() {
  UndoConfig c;
  c.FieldItemLimit = 50;
  c.WholeDataItemFrom = kToyMemoryRead;
  c.KeepHighlightItems = {kToyTab};
  return c;
}

inline constexpr const char* kToySnapshotPrefix = "TOYTMP_";
inline constexpr const char* kToyMemoPrefix = "ClcMemoToy";

// A stand-in for a toy window: puts values back into the data as the
// window's controls would.
class ToyWindow : public testing_undo::UndoWindowStandIn {
 public:
  explicit ToyWindow(const std::string& workPath) : engine(ToyUndoConfig(), Hooks()) {
    testing_undo::NameTestProgram(st, workPath, kToySnapshotPrefix, kToyMemoPrefix, 0x2B);
    engine.WorkPath = st.WorkPath;
    engine.SnapshotPrefix = st.SnapshotPrefix;
    engine.SnapshotPidPrefix = st.SnapshotPidPrefix;
    engine.UndoStep = 100;
  }

  UndoHooks Hooks() {
    UndoHooks h;
    h.Data = file.Access();
    AddWindowHooks(h, [this](int item, int, const std::string& value) {
      switch (item) {
        case kToyTab: tab = static_cast<int>(Val(value)); break;
        case kToyMode: file.data.Mode = static_cast<int>(Val(value)); break;
        case kToyLength: file.data.Length = Val(value); break;
        case kToyLabel: file.data.Label = value; break;
        default: break;
      }
    });
    return h;
  }

  void Start() { testing_undo::StartRecording(engine); }

  StartUpState st;
  ToyFile file;
  UndoEngine engine;
};

}  // namespace zel::toy
