// The spring window base's data files, undo snapshots and memory slots: what
// the window's own data file gives the undo engine, the calculation memory
// and the open and save commands, and the rules the springs share around it
// (the tab a whole-data step shows, the results made stale by a step, the
// open command's completion message naming the file, undo begun afresh after
// an open). The window binds its own data file (BindDataFile).
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/ui/picture_box.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_text.h"
#include "spring/common/ui/spring_window.h"

namespace zel {

namespace {

// The window's data file operations, asked for when they run: the window
// binds its own data file after the base that hands them out.
DataFileAccess LazyAccess(SpringWindow* w) {
  DataFileAccess a;
  a.Write = [w](const std::string& folder, const std::string& name, const std::string& memo) {
    const DataFileAccess own = w->DataAccess();
    return own.Write && own.Write(folder, name, memo);
  };
  a.Prepare = [w](const std::string& folder, const std::string& name) -> std::optional<PreparedData> {
    const DataFileAccess own = w->DataAccess();
    if (!own.Prepare) return std::nullopt;
    return own.Prepare(folder, name);
  };
  return a;
}

}  // namespace

bool SpringWindow::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  if (dataFile_.Read) return dataFile_.Read(folder, name, comment);
  name.clear();
  return false;
}

bool SpringWindow::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) {
  return dataFile_.Write && dataFile_.Write(folder, name, comment);
}

void SpringWindow::CompleteUndoHooks(UndoHooks& h) {
  h.Data = LazyAccess(this);
  // A whole-data step shows its tab before its snapshot replaces the data.
  auto prepare = h.Data.Prepare;
  h.Data.Prepare = [this, prepare](const std::string& folder,
                                   const std::string& name) -> std::optional<PreparedData> {
    auto prepared = prepare(folder, name);
    if (prepared) {
      auto commit = prepared->Commit;
      prepared->Commit = [this, commit] {
        PutBack(setup_.MemoryItem, std::string(), 'U');
        if (commit) commit();
      };
    }
    return prepared;
  };
  // Undo and redo do not calculate: the results shown no longer belong to
  // the inputs until the next calculation.
  h.AfterUndoRedo = [this] {
    // The step's handlers and the texts put back after them leave the
    // list where TxtStress holds its size.
    ShowHeldWireSize();
    ResultsOutdated();
  };
}

// `setup` stands for setup_, which is made after the memory.
MemoryHooks SpringWindow::MakeMemoryHooks(const SpringWindowSetup& setup) {
  MemoryHooks h;
  h.Data = LazyAccess(this);
  h.Calculate = [this] { BtnClc->click(); };
  h.WholeDataItem = setup.MemoryItem;
  return h;
}

void SpringWindow::CompleteDocumentHooks(DocumentHooks& h) {
  ReadWriteThrough(h, *this);
  h.AfterRead = [this] {
    if (Tab1->currentIndex() == 3) Tab1->setCurrentIndex(0);
    SwitchSpringView();
    // The results of the data before are not the file's: the outputs wait
    // for the next calculation.
    UpdateOutputButtons();
  };
  h.OpenDoneMessage = CommandLineReadMessage;
}

void SpringWindow::FocusShownPicture() {
  for (PictureBox* picture : {Pic1, PicSanko, PicZai}) {
    if (picture->isVisible() && picture->isEnabled()) {
      picture->setFocus();
      return;
    }
  }
}

}  // namespace zel
