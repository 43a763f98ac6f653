// A window double for the walk's own tests: two number boxes, a tick that
// ties the second box to the first, a calculation, a dialog, undo and
// redo, a data file and a settings file. Made with one fault, it breaks
// one of the walk's promises, so that a test sees the walk report it.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "common/textio.h"
#include "common/ui/modal.h"
#include "frame/ui/standard_menus.h"
#include "platform/platform.h"

namespace zel::walk::testing {

enum class Fault {
  None,
  QtWarning,      // a: the calculation warns
  SaveLosesB,     // b: the data file leaves the second box out
  UndoKeepsB,     // c: undo leaves the second box as it is
  CancelChanges,  // d: the dialog's キャンセル changes the first box
  SettingsLoseB,  // e: the settings file leaves the second box out
  StaleResult,    // f: a change keeps the result shown and the print offered
  StaleTie,       // g: the tied box keeps an older writing
};

class ToyWindow : public QMainWindow, public StandardMenuItems {
 public:
  ToyWindow(Fault fault, std::string dataHome) : fault_(fault), settings_(dataHome + "toy.MNU") {
    setWindowTitle("toy");
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    A = new QLineEdit(page);
    B = new QLineEdit(page);
    Tie = new QCheckBox("BはAと等しいとする", page);
    Result = new QLabel(page);
    Calc = new QPushButton("計算実行", page);
    Ask = new QPushButton("設定", page);
    UndoButton = new QPushButton("元に戻す", page);
    RedoButton = new QPushButton("やり直し", page);
    for (QWidget* w : std::initializer_list<QWidget*>{A, B, Tie, Result, Calc, Ask, UndoButton, RedoButton}) {
      lay->addWidget(w);
    }
    setCentralWidget(page);
    MnuFile = menuBar()->addMenu("ファイル(&F)");
    MnuSave = MnuFile->addAction("保存(&S)");
    MnuPrintOut = MnuFile->addAction("印刷(&P)");
    MnuEnd = MnuFile->addAction("終了(&X)");
    MnuPrintOut->setEnabled(false);
    connect(A, &QLineEdit::textChanged, this, [this](const QString& t) { Changed(A, t); });
    connect(B, &QLineEdit::textChanged, this, [this](const QString& t) { Changed(B, t); });
    connect(Tie, &QCheckBox::toggled, this, [this](bool on) { Tied(on); });
    connect(Calc, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(Ask, &QPushButton::clicked, this, [this] { AskSomething(); });
    connect(UndoButton, &QPushButton::clicked, this, [this] { Step(undo_, redo_, true); });
    connect(RedoButton, &QPushButton::clicked, this, [this] { Step(redo_, undo_, false); });
    connect(MnuSave, &QAction::triggered, this, [this] { Save(); });
    connect(MnuEnd, &QAction::triggered, this, [this] { End(); });
    Buttons();
  }

  // The data file `argument`, else the last run when there is one.
  bool Load(const std::string& argument) {
    const std::string path = argument.empty() ? settings_ : argument;
    if (auto bytes = ReadFileBytes(path)) {
      std::vector<std::string> lines;
      size_t start = 0;
      while (start <= bytes->size()) {
        const size_t lf = bytes->find('\n', start);
        lines.push_back(bytes->substr(start, lf == std::string::npos ? std::string::npos : lf - start));
        if (lf == std::string::npos) break;
        start = lf + 1;
      }
      lines.resize(3);
      Put({QString::fromStdString(lines[0]), QString::fromStdString(lines[1]), lines[2] == "1"});
    }
    return true;
  }

  std::pair<int, int> Counts() const { return {static_cast<int>(undo_.size()), static_cast<int>(redo_.size())}; }

  QLineEdit* A;
  QLineEdit* B;
  QCheckBox* Tie;
  QLabel* Result;
  QPushButton* Calc;
  QPushButton* Ask;
  QPushButton* UndoButton;
  QPushButton* RedoButton;

 private:
  // The window's inputs as a whole: undo gives back what they held.
  struct Inputs {
    QString a, b;
    bool tie = false;
  };
  Inputs Now() const { return {A->text(), B->text(), Tie->isChecked()}; }
  void Put(const Inputs& in) {
    quiet_ = true;
    A->setText(in.a);
    Tie->setChecked(in.tie);
    B->setText(in.b);
    quiet_ = false;
    last_ = Now();
  }
  void Record(bool own) {
    if (quiet_ || inside_) return;
    if (own) {
      undo_.push_back(last_);
      redo_.clear();
    }
    last_ = Now();
  }

  void Changed(QLineEdit* box, const QString& text) {
    const bool outer = !inside_;
    inside_ = true;
    if (box == A && Tie->isChecked() && fault_ != Fault::StaleTie) B->setText(text);
    inside_ = !outer;
    if (fault_ != Fault::StaleResult) {
      Result->clear();
      MnuPrintOut->setEnabled(false);
    }
    if (outer) Record(true);
    Buttons();
  }

  void Tied(bool on) {
    B->setEnabled(!on);
    const bool outer = !inside_;
    inside_ = true;
    if (on && !quiet_) B->setText(A->text());
    inside_ = !outer;
    if (outer) Record(true);
    Buttons();
  }

  void Step(std::vector<Inputs>& from, std::vector<Inputs>& to, bool) {
    if (from.empty()) return;
    to.push_back(Now());
    Inputs back = from.back();
    from.pop_back();
    if (fault_ == Fault::UndoKeepsB && !back.tie) back.b = B->text();
    Put(back);
    Buttons();
  }

  void Buttons() {
    UndoButton->setEnabled(!undo_.empty());
    RedoButton->setEnabled(!redo_.empty());
  }

  void Calculate() {
    if (fault_ == Fault::QtWarning) qWarning("the toy's calculation warns");
    Result->setText(QString::number(A->text().toDouble() * 2));
    MnuPrintOut->setEnabled(true);
  }

  void AskSomething() {
    QDialog dialog(this);
    auto* lay = new QVBoxLayout(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    auto* cancel = new QPushButton("キャンセル", &dialog);
    lay->addWidget(ok);
    lay->addWidget(cancel);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    const int answer = RunModal(dialog);
    if (answer == QDialog::Accepted) {
      A->setText("5");
    } else if (fault_ == Fault::CancelChanges) {
      const QString a = A->text() + "1";
      Put({a, Tie->isChecked() ? a : B->text(), Tie->isChecked()});
    }
  }

  std::string Body(bool settings) const {
    const bool loseB = (settings && fault_ == Fault::SettingsLoseB) || (!settings && fault_ == Fault::SaveLosesB);
    return A->text().toStdString() + "\n" + (loseB ? std::string() : B->text().toStdString()) + "\n" +
           (Tie->isChecked() ? "1" : "0") + "\n";
  }

  void Save() {
    FileDialogRequest request;
    request.defaultExt = "TOY";
    if (auto path = platform().SaveFileDialog(request)) WriteFileAtomic(*path, Body(false));
  }

  void End() {
    WriteFileAtomic(settings_, Body(true));
    close();
  }

  Fault fault_;
  std::string settings_;
  bool quiet_ = false;
  bool inside_ = false;
  Inputs last_;
  std::vector<Inputs> undo_, redo_;
};

}  // namespace zel::walk::testing
