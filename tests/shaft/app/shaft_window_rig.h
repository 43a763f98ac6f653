// A shaft window started in a fresh program folder (the material table and
// the shipped report template unless left out) over the generic window rig:
// the platform double answers message boxes and file dialogs, the rig's
// script the modal dialogs.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/flex_grid.h"
#include "platform/qt_text.h"
#include "shaft/app/jiku.h"
#include "tests/support/window_rig.h"

namespace zel::testing_app {

using testing_window::CancelDialog;
using testing_window::Choose;
using testing_window::ModalAnswer;

class Rig : public testing_window::WindowRig {
 public:
  explicit Rig(bool withMaterials = true, bool withTemplate = true)
      : WindowRig(ShippedFiles(withMaterials, withTemplate)) {}

  // Creates the window and runs its load handler with the modal answers
  // given (unanswered start-up dialogs start from zero, other dialogs are
  // cancelled).
  bool Start(std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<Jiku>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(commandLine);
  }

  // Whether the start-up dialog last shown offered "前回終了時の続きからスタート".
  bool ContinueEnabled() const { return startUpEnabled[3]; }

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

  std::unique_ptr<Jiku> w;

 private:
  static std::vector<testing_window::ShippedFile> ShippedFiles(bool withMaterials, bool withTemplate) {
    std::vector<testing_window::ShippedFile> files;
    if (withMaterials) files.push_back({"Default/MAT_JIKU.CSV", "MAT_JIKU.CSV"});
    if (withTemplate) files.push_back({"Template/Default.ZSJ", "Template/Default.ZSJ"});
    return files;
  }
};

}  // namespace zel::testing_app
