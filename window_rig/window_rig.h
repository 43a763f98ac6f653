// The surroundings of a calculator window opened by a test or by the
// tutorials' tool: a temporary program folder holding the named shipped
// files of data/, the scripted fake platform, a fresh program state, and a
// queue of answers to the modal dialogs, installed through the one modal
// seam for the rig's life. The
// start-up dialog is answered by button index (from zero unless scripted);
// any other dialog is cancelled unless scripted. A calculator's rig adds its
// window and its own helpers on top.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/ui/modal.h"
#include "common/ui/startup_dialog.h"
#include "platform/fake_platform.h"
#include "common/textio.h"
#include "window_rig/shipped_data.h"
#include "window_rig/temp_folder.h"

namespace zel::testing_window {

// An answer to one modal dialog, given through the dialog's handlers.
using ModalAnswer = std::function<void(QDialog&)>;

// The start-up dialog answered with button `index` (-1: closed).
inline ModalAnswer Choose(int index) {
  return [index](QDialog& d) {
    auto* s = dynamic_cast<StartUp*>(&d);
    if (!s) return;
    if (index < 0) {
      s->reject();
    } else {
      s->BtnStart_Click(index);
    }
  };
}

// Any dialog closed with its Cancel.
inline ModalAnswer CancelDialog() {
  return [](QDialog& d) { d.reject(); };
}

// The dialog's push button captioned `caption` (UTF-8) pressed; nothing
// when it has none.
inline ModalAnswer PressButton(const char* caption) {
  return [caption](QDialog& d) {
    for (QPushButton* button : d.findChildren<QPushButton*>()) {
      if (button->text() == QString::fromUtf8(caption)) {
        button->click();
        return;
      }
    }
  };
}

// A shipped file of data/ (`from`) and where it goes in the program folder.
struct ShippedFile {
  std::string from;
  std::string to;
};

class WindowRig {
 public:
  explicit WindowRig(const std::vector<ShippedFile>& shipped = {})
      : app(folder.path()), runner_([this](QDialog& d) { return Answer(d); }) {
    for (const ShippedFile& file : shipped) Ship(file);
  }
  WindowRig(const WindowRig&) = delete;
  WindowRig& operator=(const WindowRig&) = delete;

  void Ship(const ShippedFile& file) {
    namespace fs = std::filesystem;
    const fs::path to = fs::path(app) / file.to;
    fs::create_directories(to.parent_path());
    fs::copy_file(testing_paths::ShippedData(file.from), to);
  }

  // The shipped table `file.from` put in the program folder cut after its
  // first `lines` lines (its title lines counted): a table shorter than the
  // one a data file was made with.
  void ShipFirstLines(const ShippedFile& file, size_t lines) {
    std::string bytes = ReadFileBytes(testing_paths::ShippedData(file.from)).value_or("");
    size_t end = 0;
    for (size_t kept = 0; kept < lines && end < bytes.size(); ++kept) {
      const size_t lf = bytes.find('\n', end);
      end = lf == std::string::npos ? bytes.size() : lf + 1;
    }
    bytes.resize(end);
    WriteFileAtomic(app + file.to, bytes);
  }

  bool MessageShown(const std::string& prompt) { return TimesShown(prompt) > 0; }
  // True when a message shown begins with `start` (a message that names a
  // line after its first sentence).
  bool MessageStarting(const std::string& start) {
    for (const auto& m : fake->messages) {
      if (m.prompt.rfind(start, 0) == 0) return true;
    }
    return false;
  }
  size_t TimesShown(const std::string& prompt) {
    size_t times = 0;
    for (const auto& m : fake->messages) times += m.prompt == prompt ? 1 : 0;
    return times;
  }

  // UTF-8 text written as a CP932 file.
  void WriteText(const std::string& path, const std::string& utf8) { WriteFileAtomic(path, Utf8ToCp932(utf8)); }

  TempFolder folder;
  std::string app;  // the program folder, ending in "/"
  ScopedFakePlatform fake;
  ProgramState st;
  std::deque<ModalAnswer> modal;  // scripted answers, taken in order
  int startUpShown = 0;
  // Which start-up buttons were enabled when it was last shown, by index.
  std::array<bool, 4> startUpEnabled{};

 private:
  int Answer(QDialog& d) {
    auto* startUp = dynamic_cast<StartUp*>(&d);
    if (startUp) {
      ++startUpShown;
      for (size_t i = 0; i < startUpEnabled.size(); ++i) {
        startUpEnabled[i] = startUp->BtnStart[i] && startUp->BtnStart[i]->isEnabled();
      }
    }
    ModalAnswer answer;
    if (!modal.empty()) {
      answer = modal.front();
      modal.pop_front();
    } else {
      answer = startUp ? Choose(0) : CancelDialog();
    }
    answer(d);
    return d.result();
  }

  ScopedModalRunner runner_;
};

}  // namespace zel::testing_window
