// A shaft window started in a fresh program folder, with the platform double
// answering message boxes and file dialogs, and a script answering the
// modal dialogs through their handlers.
#pragma once

#include <QComboBox>
#include <QRadioButton>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "common/textio.h"
#include "common/ui/startup_dialog.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "common/ui/flex_grid.h"
#include "shaft/app/jiku.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::testing_app {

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

// Any dialog of this window closed with its Cancel.
inline ModalAnswer CancelDialog() {
  return [](QDialog& d) { d.reject(); };
}

class Rig {
 public:
  explicit Rig(bool withMaterials = true, bool withTemplate = true) {
    app = folder.path();
    namespace fs = std::filesystem;
    if (withMaterials) fs::copy_file(testing_paths::ShippedData("Default/MAT_JIKU.CSV"), app + "MAT_JIKU.CSV");
    if (withTemplate) {
      fs::create_directory(app + "Template");
      fs::copy_file(testing_paths::ShippedData("Template/Default.ZSJ"), app + "Template/Default.ZSJ");
    }
  }

  // Creates the window and runs its load handler with the modal answers
  // given (unanswered start-up dialogs start from zero, other dialogs are
  // cancelled).
  bool Start(std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<Jiku>(st);
    w->StartEnv.appPath = app;
    w->RunModal = [this](QDialog& d) {
      if (auto* s = dynamic_cast<StartUp*>(&d)) {
        ++startUpShown;
        continueEnabled = s->BtnStart[3]->isEnabled();
      }
      ModalAnswer answer;
      if (!modal.empty()) {
        answer = modal.front();
        modal.pop_front();
      } else if (dynamic_cast<StartUp*>(&d)) {
        answer = Choose(0);
      } else {
        answer = CancelDialog();
      }
      answer(d);
      return d.result();
    };
    return w->Form_Load(commandLine);
  }

  // Adds a node at the end and types its X, support and concentrated load.
  void AddNode(double x, const char* support = "自由", double f = 0) {
    w->BtnNodeCmd_Click(0);
    w->TxtPos->setText(QString::number(x));
    w->ComboSup->setCurrentIndex(w->ComboSup->findText(Q(support)));
    w->TxtLoadF->setText(QString::number(f));
  }

  // Opens the element editors on element e and types its diameters.
  void SetDiameters(int e, double out, double in = 0) {
    w->TabMain->setCurrentIndex(1);
    w->GridElem->SetRow(e - 1);
    w->GridElem->SetCol(2);
    w->GridElem_Click();
    w->TxtDiaOut->setText(QString::number(out));
    w->TxtDiaIn->setText(QString::number(in));
  }

  // Opens the node editors on node n, column `col`.
  void OpenNode(int n, int col = 1) {
    w->GridNode->SetRow(n - 1);
    w->GridNode->SetCol(col);
    w->GridNode_Click();
  }

  std::string Cell(FlexGrid* g, int r, int c) const { return g->TextMatrix(r, c); }

  bool MessageShown(const std::string& prompt) {
    for (const auto& m : fake->messages) {
      if (m.prompt == prompt) return true;
    }
    return false;
  }

  void WriteText(const std::string& path, const std::string& utf8) {
    std::ofstream(path, std::ios::binary) << Utf8ToCp932(utf8);
  }

  TempFolder folder;
  std::string app;
  ScopedFakePlatform fake;
  CommonState st;
  std::unique_ptr<Jiku> w;
  std::deque<ModalAnswer> modal;
  int startUpShown = 0;
  bool continueEnabled = true;
};

}  // namespace zel::testing_app
