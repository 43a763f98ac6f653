#include "report/template_dialogs.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/files.h"
#include "common/format.h"
#include "common/report_look.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel::report {

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

bool IsTemplateFileName(const std::string& name) {
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

// ---- PreViewSet ----------------------------------------------------------------

PreViewSet::PreViewSet(const ReportContext& ctx, const TemplateLayout& layout, QWidget* owner)
    : QDialog(owner, kFixedDialog | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      st_(ctx.Report),
      layout_(layout.Dialog),
      shape_(layout.Shape),
      grid_(ctx.Report.TemplateGrid),
      templateName_(ctx.Report.ReportSettings.TemplateName),
      fileSelBefore_(ctx.Report.TemplateFileSel),
      titleSelBefore_(ctx.Report.TemplateTitleSel) {
  Build();
  ShowTextFromStart(this);
  Form_Load();
}

void PreViewSet::Build() {
  setObjectName("PreViewSet");
  setWindowTitle(Q("出力テンプレート設定"));
  setModal(true);

  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(new QLabel(Q("タイトル"), this));
  TxtARSetTitle = new QLineEdit(this);
  TxtARSetTitle->setObjectName("TxtARSetTitle");
  TxtARSetTitle->setEnabled(false);
  DeclareTextBox(TxtARSetTitle);
  titleRow->addWidget(TxtARSetTitle, 1);

  TabInput = new QTabWidget(this);
  TabInput->setObjectName("TabInput");
  for (size_t i = 0; i < layout_.FlagCaptions.size(); ++i) {
    auto* box = new QCheckBox(Q(layout_.FlagCaptions[i]), this);
    box->setObjectName(QString("ChkNotOutPut_%1").arg(i));
    ChkNotOutPut.push_back(box);
    const int index = static_cast<int>(i);
    connect(box, &QCheckBox::toggled, this, [this, index] { ChkNotOutPut_Click(index); });
  }

  QFont headingFont = font();
  headingFont.setPointSizeF(std::max(6.0, headingFont.pointSizeF() - 1.5));
  for (const TemplateDialogTab& tab : layout_.Tabs) {
    auto* page = new QWidget(TabInput);
    auto* v = new QVBoxLayout(page);
    // Flags that grey sections stand above the boxes, the others below.
    for (int f : tab.Flags) {
      if (f >= 0 && f < static_cast<int>(ChkNotOutPut.size()) && !layout_.FlagSections[f].empty()) {
        v->addWidget(ChkNotOutPut[f]);
      }
    }
    for (int k : tab.Sections) {
      if (k < 1 || k >= static_cast<int>(TxtColW.size())) continue;
      const int count = st_.ReportSections.ColCount[k];
      auto* grid = new QGridLayout;
      grid->setHorizontalSpacing(2);
      grid->addWidget(new QLabel(Q("カラム幅"), page), 1, 0);
      grid->addWidget(new QLabel(Q("位置"), page), 2, 0);
      for (int c = 0; c < count; ++c) {
        auto* heading = new QLabel(page);
        if (c < static_cast<int>(layout_.Headings[k].size())) heading->setText(Q(layout_.Headings[k][c]));
        heading->setFont(headingFont);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        heading->setFixedWidth(TwipsToPixels(900));
        grid->addWidget(heading, 0, c + 1);

        auto* box = new QLineEdit(Q("000"), page);
        box->setObjectName(QString("TxtN%1ColW_%2").arg(k).arg(c));
        box->setFixedWidth(TwipsToPixels(900));
        box->setAlignment(Qt::AlignRight);
        OnGotFocus(box, [this, k, c] { TxtColW_GotFocus(k, c); });
        connect(box, &QLineEdit::textChanged, this, [this, k, c] { TxtColW_Change(k, c); });
        OnKeyPress(box, [this, k, c](int& key) { TxtColW_KeyPress(k, c, key); });
        // A blank width is none.
        NameNumberBox(box, TrimBlanks(S(heading->text())) + " カラム幅");
        ShowBlankAsZero(box);
        HoldNumberRange(box, report_look::kColumnWidthRange);
        TxtColW[k].push_back(box);
        grid->addWidget(box, 1, c + 1);

        auto* pos = new QLabel(page);
        pos->setObjectName(QString("LblN%1ColX_%2").arg(k).arg(c));
        pos->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pos->setFixedSize(TwipsToPixels(900), box->sizeHint().height());
        LblColX[k].push_back(pos);
        grid->addWidget(pos, 2, c + 1);
      }
      grid->setColumnStretch(count + 1, 1);
      v->addLayout(grid);
      v->addSpacing(6);
    }
    for (int f : tab.Flags) {
      if (f >= 0 && f < static_cast<int>(ChkNotOutPut.size()) && layout_.FlagSections[f].empty()) {
        v->addWidget(ChkNotOutPut[f]);
      }
    }
    v->addStretch(1);
    TabInput->addTab(page, Q(tab.Caption));
  }

  BtnRead = new QPushButton(Q("設定を読み込む"), this);
  BtnRead->setObjectName("BtnRead");
  BtnSave = new QPushButton(Q("設定を保存する"), this);
  BtnSave->setObjectName("BtnSave");
  BtnOK = new QPushButton(Q("保存しないで適用"), this);
  BtnOK->setObjectName("BtnOK");
  BtnCancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
  BtnCancel->setObjectName("BtnCancel");
  for (QPushButton* b : {BtnRead, BtnSave, BtnOK, BtnCancel}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(TwipsToPixels(1600));
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtnRead);
  buttons->addWidget(BtnSave);
  buttons->addStretch(1);
  buttons->addWidget(BtnOK);
  buttons->addWidget(BtnCancel);

  auto* main = new QVBoxLayout(this);
  main->addLayout(titleRow);
  main->addWidget(TabInput, 1);
  main->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
}

void PreViewSet::Form_Load() {
  TxtARSetTitle->setText(Q(st_.ReportSettings.TemplateTitle));
  for (size_t i = 0; i < ChkNotOutPut.size(); ++i) {
    ChkNotOutPut[i]->setChecked(st_.ReportSections.Hidden[i + 1] == 1);
  }
  for (size_t k = 1; k < TxtColW.size(); ++k) {
    for (size_t c = 0; c < TxtColW[k].size(); ++c) {
      TxtColW[k][c]->setText(Q(NumberText(st_.ReportSections.ColWidth[k][c + 1])));
    }
  }
  UpdateColumnPositions();
  if (st_.TemplateDlgMode == 1) BtnOK->hide();
}

int PreViewSet::FlagOfSection(int section) const {
  for (size_t f = 0; f < layout_.FlagSections.size(); ++f) {
    for (int k : layout_.FlagSections[f]) {
      if (k == section) return static_cast<int>(f);
    }
  }
  return -1;
}

void PreViewSet::ChkNotOutPut_Click(int index) {
  if (index < 0 || index >= static_cast<int>(ChkNotOutPut.size())) return;
  const bool ticked = ChkNotOutPut[index]->isChecked();
  for (int k : layout_.FlagSections[index]) {
    for (QLineEdit* box : TxtColW[k]) box->setEnabled(!ticked);
    for (QLabel* label : LblColX[k]) label->setHidden(ticked);
  }
  UpdateColumnPositions();
}

void PreViewSet::UpdateColumnPositions() {
  for (size_t k = 1; k < TxtColW.size(); ++k) {
    const auto& labels = LblColX[k];
    if (labels.empty() || labels[0]->isHidden()) continue;
    double position = 0;
    labels[0]->setText("0");
    for (size_t c = 1; c < labels.size(); ++c) {
      position = std::nearbyint(position + Val(S(TxtColW[k][c - 1]->text())));
      labels[c]->setText(Q(NumberText(position)));
    }
  }
}

void PreViewSet::TxtColW_Change(int section, int index) { UpdateColumnPositions(); }

void PreViewSet::TxtColW_GotFocus(int section, int index) {
  TxtColW[section][index]->selectAll();
}

void PreViewSet::TxtColW_KeyPress(int section, int index, int& KeyAscii) {
  if (TakeNumberPaste(TxtColW[section][index], KeyAscii, 0, ctx_.KeyLimit)) return;
  KeyAscii = FilterBoxKey(TxtColW[section][index], KeyAscii, 0, ctx_.KeyLimit);
}

void PreViewSet::BtnOK_Click() {
  // A width beyond what the report keeps is refused by name, not cut.
  if (!NumberBoxesTaken(this)) return;
  st_.TemplateGrid = grid_;
  st_.ReportSettings.TemplateName = templateName_;
  ReportSectionTable& sec = st_.ReportSections;
  st_.ReportSettings.TemplateTitle = S(TxtARSetTitle->text());
  for (size_t i = 0; i < ChkNotOutPut.size(); ++i) sec.Hidden[i + 1] = ChkNotOutPut[i]->isChecked() ? 1 : 0;
  for (size_t k = 1; k < TxtColW.size(); ++k) {
    for (size_t c = 0; c < TxtColW[k].size(); ++c) {
      sec.ColWidth[k][c + 1] = TemplateWhole(S(TxtColW[k][c]->text()));
    }
  }
  st_.TemplateFileSel.clear();
  accept();
}

void PreViewSet::BtnSave_Click() {
  if (!NumberBoxesTaken(this)) return;
  st_.TemplateFileSel = templateName_;
  ctx_.DlgResult = 1;
  st_.TemplateTitleSel = S(TxtARSetTitle->text());
  if (ShowPreViewFileIO(ctx_, this) == -1 || st_.TemplateFileSel.empty()) return;
  if (!IsTemplateFileName(st_.TemplateFileSel)) return;

  // The grid as it will be saved; it replaces the current one only when the
  // file was written.
  TemplateCells grid = grid_;
  grid(1, 2) = st_.TemplateTitleSel;
  for (size_t i = 0; i < ChkNotOutPut.size() && i + 1 < shape_.FlagLine.size(); ++i) {
    const int line = shape_.FlagLine[i + 1];
    if (line > 0) grid(line, 2) = ChkNotOutPut[i]->isChecked() ? "1" : "0";
  }
  for (int k = 1; k <= shape_.Sections && k < static_cast<int>(TxtColW.size()); ++k) {
    const int line = shape_.WidthLine[static_cast<size_t>(k)];
    for (size_t c = 0; c < TxtColW[k].size() && c + 2 < TemplateCells::kFields; ++c) {
      grid(line, static_cast<int>(c) + 2) = S(TxtColW[k][c]->text());
    }
  }
  const std::string folder = TemplateFolder(ctx_.WorkPath);
  MakeFolder(folder);
  const std::string path = folder + st_.TemplateFileSel;
  if (!WriteTemplateFile(path, grid, shape_)) {
    platform().MsgBox("出力テンプレートファイル(" + path + ")の保存に失敗しました．", vbCritical,
                      "出力テンプレート設定");
    return;
  }
  st_.TemplateGrid = grid;
  st_.ReportSettings.TemplateName = st_.TemplateFileSel;
  st_.ReportSettings.TemplateTitle = st_.TemplateTitleSel;
  TxtARSetTitle->setText(Q(st_.TemplateTitleSel));
  st_.TemplateFileSel = st_.ReportSettings.TemplateName;
  accept();
}

void PreViewSet::BtnRead_Click() {
  st_.TemplateFileSel = templateName_;
  ctx_.DlgResult = 0;
  if (ShowPreViewFileIO(ctx_, this) == -1 || st_.TemplateFileSel.empty()) return;
  if (!IsTemplateFileName(st_.TemplateFileSel)) return;
  TemplateCells grid = grid_;
  TemplateFault fault;
  if (!ReadTemplateFile(TemplateFolder(ctx_.WorkPath) + st_.TemplateFileSel, shape_, st_.ReportSections, grid,
                        &fault)) {
    platform().MsgBox(TemplateFaultText(st_.TemplateFileSel, fault), vbExclamation, "出力テンプレート設定");
    return;
  }
  grid_ = grid;

  TxtARSetTitle->setText(Q(grid(1, 2)));
  for (size_t i = 0; i < ChkNotOutPut.size() && i + 1 < shape_.FlagLine.size(); ++i) {
    const int line = shape_.FlagLine[i + 1];
    if (line > 0) ChkNotOutPut[i]->setChecked(TemplateWhole(grid(line, 2)) == 1);
  }
  for (int k = 1; k <= shape_.Sections && k < static_cast<int>(TxtColW.size()); ++k) {
    const int line = shape_.WidthLine[static_cast<size_t>(k)];
    for (size_t c = 0; c < TxtColW[k].size() && c + 2 < TemplateCells::kFields; ++c) {
      TxtColW[k][c]->setText(Q(NumberText(Val(grid(line, static_cast<int>(c) + 2)))));
    }
  }
  templateName_ = st_.TemplateFileSel;
}

void PreViewSet::BtnCancel_Click() {
  st_.TemplateDlgMode = -1;
  st_.TemplateFileSel = fileSelBefore_;
  st_.TemplateTitleSel = titleSelBefore_;
  QDialog::reject();
}

// QDialog's close event rejects, so the close box leaves by this door too.
void PreViewSet::reject() { BtnCancel_Click(); }

int ShowPreViewSet(const ReportContext& ctx, const TemplateLayout& layout, QWidget* owner) {
  PreViewSet dialog(ctx, layout, owner);
  RunModal(dialog);
  return ctx.Report.TemplateDlgMode;
}

// ---- PreViewFileIO -------------------------------------------------------------

PreViewFileIO::PreViewFileIO(const ReportContext& ctx, QWidget* owner)
    : QDialog(owner, kFixedDialog), ctx_(ctx), st_(ctx.Report) {
  setObjectName("PreViewFileIO");
  setModal(true);

  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  File1->setFixedSize(TwipsToPixels(4200), TwipsToPixels(2400));
  TxtFile = new QLineEdit(this);
  TxtFile->setObjectName("TxtFile");
  TxtCom = new QLineEdit(this);
  TxtCom->setObjectName("TxtCom");
  DeclareTextBox(TxtFile);
  DeclareTextBox(TxtCom);
  BtnOK = new QPushButton(this);
  BtnOK->setObjectName("BtnOK");
  BtnOK->setDefault(true);
  btnCancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setAutoDefault(false);

  auto* form = new QGridLayout;
  form->addWidget(new QLabel(Q("ファイル名"), this), 0, 0);
  form->addWidget(TxtFile, 0, 1);
  form->addWidget(new QLabel(Q("タイトル"), this), 1, 0);
  form->addWidget(TxtCom, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtnOK);
  buttons->addWidget(btnCancel);
  auto* main = new QVBoxLayout(this);
  main->addWidget(File1);
  main->addLayout(form);
  main->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(File1, &QListWidget::currentRowChanged, this, [this] { File1_Click(); });
  connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
  connect(TxtFile, &QLineEdit::textChanged, this, [this] { TxtFile_Change(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
  Form_Load();
}

void PreViewFileIO::Form_Load() {
  saveMode_ = ctx_.DlgResult == 1;
  if (saveMode_) {
    setWindowTitle(Q("テンプレートを保存する"));
    BtnOK->setText(Q("保存(&S)"));
    TxtCom->setText(Q(st_.ReportSettings.TemplateTitle));
  } else {
    setWindowTitle(Q("テンプレートを開く"));
    BtnOK->setText(Q("開く(&O)"));
    TxtFile->setEnabled(false);
    TxtCom->setEnabled(false);
  }
  FolderPath = TemplateFolder(ctx_.WorkPath);
  const std::string suffix = "." + UpperAscii(st_.TemplateExt);
  for (const std::string& name : ListFiles(FolderPath)) {
    if (name.size() > suffix.size() && UpperAscii(name.substr(name.size() - suffix.size())) == suffix) {
      File1->addItem(Q(name));
    }
  }
  for (int i = 0; i < File1->count(); ++i) {
    if (S(File1->item(i)->text()) == st_.TemplateFileSel) {
      File1->setCurrentRow(i);
      break;
    }
  }
}

void PreViewFileIO::File1_Click() {
  if (QListWidgetItem* item = File1->currentItem()) TxtFile->setText(item->text());
}

void PreViewFileIO::TxtFile_Change() {
  FileName = S(TxtFile->text());
  if (FileName.empty()) return;
  if (!IsTemplateFileName(FileName)) {
    platform().Beep();
    TxtFile->clear();
    return;
  }
  const auto found = FindFile(FolderPath, FileName);
  if (!found) return;
  const auto header = ReadTemplateHeader(*found);
  if (!header || header->ProgramId != st_.ProgramId) {
    TxtFile->clear();
    return;
  }
  TxtCom->setText(Q(header->Title));
}

void PreViewFileIO::BtnOK_Click() {
  FileName = S(TxtFile->text());
  st_.TemplateTitleSel = S(TxtCom->text());
  const std::string caption = S(windowTitle());
  if (FileName.empty()) {
    platform().MsgBox("ファイル名がありません．", vbExclamation, caption);
    return;
  }
  if (!IsTemplateFileName(FileName)) {
    platform().Beep();
    TxtFile->clear();
    return;
  }
  if (!saveMode_) {
    if (const auto found = FindFile(FolderPath, FileName)) {
      const auto header = ReadTemplateHeader(*found);
      if (!header || header->ProgramId != st_.ProgramId) {
        platform().MsgBox("選択したファイルは" + st_.ProgramTitle + "の出力テンプレートファイルではありません．",
                          vbExclamation, caption);
        return;
      }
    }
  } else {
    // The extension is added first, so that the shipped template is
    // recognised by the name the file would really get.
    const std::string suffix = "." + UpperAscii(st_.TemplateExt);
    if (FileName.size() < suffix.size() || UpperAscii(FileName.substr(FileName.size() - suffix.size())) != suffix) {
      FileName += "." + st_.TemplateExt;
    }
    if (UpperAscii(FileName) == "DEFAULT" + suffix) {
      platform().MsgBox("このファイル名には上書き保存はできできません．", vbExclamation, caption);
      return;
    }
    if (const auto found = FindFile(FolderPath, FileName)) {
      // An existing file of another spelling is replaced, not doubled.
      FileName = FileNameOf(*found);
      if (platform().MsgBox("同名のファイルがあります．上書きしてもよろしいですか？", vbOKCancel + vbExclamation,
                            caption) != vbOK) {
        return;
      }
    }
  }
  st_.TemplateFileSel = FileName;
  accept();
}

void PreViewFileIO::BtnCancel_Click() {
  ctx_.DlgResult = -1;
  QDialog::reject();
}

void PreViewFileIO::reject() { BtnCancel_Click(); }

int ShowPreViewFileIO(const ReportContext& ctx, QWidget* owner) {
  PreViewFileIO dialog(ctx, owner);
  RunModal(dialog);
  return ctx.DlgResult;
}

}  // namespace zel::report
