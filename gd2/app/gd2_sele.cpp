#include "gd2/app/gd2_sele.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <stdexcept>
#include <vector>

#include "common/format.h"
#include "common/html_output.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/hourglass.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/twips_layout.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/report_buttons.h"
#include "gd2/app/gd2_shape_pictures.h"
#include "gd2/outputs/gd2_report_profile.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/handoff_data.h"
#include "report/page_paint.h"
#include "report/picture_file.h"

namespace zel::gd2 {

namespace {

constexpr const char* kPartHtmlPage = "GD2K_HTML_SET.TXT";
constexpr const char* kPartHtmlTable = "GD2K_HTML_TABLE.TXT";

}  // namespace

GD2_Sele::GD2_Sele(ProgramState& st, Gd2Module& module, std::function<void()> setOutputFileDate, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      PartUndo(module.UndoGrow),
      st_(st),
      m_(module),
      setOutputFileDate_(std::move(setOutputFileDate)) {
  Build();
  ShowTextFromStart(this);
  report_ = std::make_unique<FixedListReportButtons>(st_, Gd2ReportProfile([this] { SavePreViewData(); }), this);
}

GD2_Sele::~GD2_Sele() = default;

FixedListReportButtons& GD2_Sele::ReportButtons() { return *report_; }

void GD2_Sele::Build() {
  setObjectName("GD2_Sele");
  setWindowTitle(Q("個別部品の選定"));
  setFixedSize(TwipsToPixels(11760), TwipsToPixels(7260));

  struct Top {
    QPushButton** button;
    const char* caption;
    const char* tip;
  };
  const Top top[] = {
      {&BtnPrintConfig, "設定&C", "計算書の印刷設定を行います。計算実行後はプレビューも表示されここから印刷も可能です。"},
      {&BtnPreView, "プレビュー", "個別部品データをフルプレビュー表示します\n"},
      {&BtnUndoRedo[0], "元に戻す", "元に戻す 入力"},
      {&BtnUndoRedo[1], "やり直し", "やり直し 入力"},
      {&BtnPrintOut, "印刷&P", "直ちに計算書を印刷します"},
      {&BtnPdfOut, "PD&F", "プレビューを表示して計算結果をPDF形式で出力します。"},
      {&BtnCsvOut, "CS&V", "計算結果をＣＳＶテキストファイルに出力します"},
      {&BtnHtmlOut, "&HTML", "イメージ付き計算結果をＨＴＭＬ形式で出力します。"},
      {&BtnClipCopy, "COP&Y", "クリップボードにコピー"},
      {&BtnExcelOut, "E&XL", "計算結果をコピーしてからエクセルを起動して貼り付け"},
      {&BtnDel, "削除(&E)", nullptr},
      {&BtnOK, "選定確定(&S)", nullptr},
  };
  double left = 120;
  for (const Top& t : top) {
    *t.button = NewButton(this, t.caption, t.tip);
    const double w = t.button == &BtnDel || t.button == &BtnOK ? 1100 : t.button == &BtnPreView ? 1080 : 780;
    PlaceTwips(*t.button, left, 90, w, 420);
    left += w + 30;
  }
  BtnUndoRedo[0]->setEnabled(false);
  BtnUndoRedo[1]->setEnabled(false);

  Tab1 = new QTabWidget(this);
  PlaceTwips(Tab1, 120, 630, 6300, 4440);
  Tab1->setUsesScrollButtons(false);
  for (int t = 0; t < kShapeCount; ++t) {
    auto* page = new QWidget(Tab1);
    Picture1[static_cast<size_t>(t)] = new QLabel(page);
    Picture1[static_cast<size_t>(t)]->setPixmap(QPixmap::fromImage(ShapePicture(t + 1)));
    PlaceTwips(Picture1[static_cast<size_t>(t)], (6300 - kShapePictureTwips) / 2, 120, kShapePictureTwips, kShapePictureTwips);
    Tab1->addTab(page, Q(ShapeCaption(t + 1)));
  }

  auto* name = new QGroupBox(Q("部品名称"), this);
  PlaceTwips(name, 6540, 630, 5040, 660);
  TxtMeisho = new QLineEdit(name);
  DeclareTextBox(TxtMeisho);
  PlaceTwips(TxtMeisho, 120, 270, 4800, 300);

  auto* dims = new QGroupBox(Q("形状寸法"), this);
  PlaceTwips(dims, 6540, 1350, 2520, 2040);
  for (int i = 0; i < 5; ++i) {
    const size_t k = static_cast<size_t>(i);
    LblL[k] = new QLabel(Q("L" + std::to_string(i + 1)), dims);
    PlaceTwips(LblL[k], 120, 300 + i * 340, 360, 300);
    TxtL[k] = new QLineEdit(Q("0"), dims);
    NameNumberBox(TxtL[k], LblL[k]);
    RequireNumber(TxtL[k]);
    TxtL[k]->setAlignment(Qt::AlignRight);
    PlaceTwips(TxtL[k], 480, 300 + i * 340, 1440, 300);
    BtnGetSunpou[k] = NewButton(dims, ">", "Ｘ座標の入力アシスタントを開きます");
    PlaceTwips(BtnGetSunpou[k], 1980, 300 + i * 340, 300, 300);
  }

  auto* material = new QGroupBox(Q("材質"), this);
  PlaceTwips(material, 9120, 1350, 2460, 1320);
  ComboZai = new QComboBox(material);
  PlaceTwips(ComboZai, 120, 270, 2220, 330);
  auto* densityLabel = new QLabel(Q("密度(g/cm^3)"), material);
  PlaceTwips(densityLabel, 120, 660, 2220, 240);
  TxtMitudo = new QLineEdit(material);
  NameNumberBox(TxtMitudo, densityLabel);
  // The density the user gives for a material of no table row: no part is
  // computed from a blank one (CalcPart), so that nothing takes it.
  RequireNumber(TxtMitudo, [this] { return !LblResult[0]->text().isEmpty(); });
  TxtMitudo->setAlignment(Qt::AlignRight);
  PlaceTwips(TxtMitudo, 120, 930, 2220, 300);

  auto* count = new QGroupBox(Q("個数"), this);
  PlaceTwips(count, 9120, 2730, 2460, 960);
  TxtKosuu = new QLineEdit(count);
  NameNumberBox(TxtKosuu, "個数");
  // A part is printed and stored with the count the box shows: beside a
  // part's results a blank count is none.
  RequireNumber(TxtKosuu, [this] { return !LblResult[0]->text().isEmpty(); });
  TxtKosuu->setAlignment(Qt::AlignCenter);
  PlaceTwips(TxtKosuu, 120, 270, 900, 300);
  auto* hint = new QLabel(Q("肉抜き部には－を付ける"), count);
  PlaceTwips(hint, 120, 600, 2280, 300);

  const char* headings[] = {"GD^2(kgf・m^2)", "I (kg・m^2)", "容積(cm^3)", "質量(kg)"};
  for (int g = 0; g < 2; ++g) {
    auto* frame = new QGroupBox(Q(g == 0 ? "単体データ" : "合算データ"), this);
    PlaceTwips(frame, 6540, 3750 + g * 1620, 5040, 1560);
    for (int k = 0; k < 4; ++k) {
      auto* head = new QLabel(Q(headings[k]), frame);
      PlaceTwips(head, 120, 270 + k * 310, 1860, 290);
      QLabel*& result = LblResult[static_cast<size_t>(g * 4 + k)];
      result = NewResultLabel(frame);
      PlaceTwips(result, 2040, 270 + k * 310, 2880, 290);
    }
  }

  // Handlers.
  connect(Tab1, &QTabWidget::currentChanged, this, [this] {
    if (ShapeMode != 0 || !DialogLoading) Tab1_Click();
  });
  for (int i = 0; i < 5; ++i) {
    QLineEdit* box = TxtL[static_cast<size_t>(i)];
    connect(box, &QLineEdit::textChanged, this, [this, i] { TxtL_Change(i); });
    OnKeyPress(box, [this, i](int& key) { TxtL_KeyPress(i, key); });
    OnGotFocus(box, [this, i] { TxtL_GotFocus(i); });
    connect(BtnGetSunpou[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnGetSunpou_Click(i); });
  }
  connect(TxtKosuu, &QLineEdit::textChanged, this, [this] { TxtKosuu_Change(); });
  OnKeyPress(TxtKosuu, [this](int& key) { TxtKosuu_KeyPress(key); });
  OnGotFocus(TxtKosuu, [this] { TxtKosuu_GotFocus(); });
  connect(TxtMeisho, &QLineEdit::textChanged, this, [this] { TxtMeisho_Change(); });
  OnKeyPress(TxtMeisho, [this](int& key) { TxtMeisho_KeyPress(key); });
  connect(TxtMitudo, &QLineEdit::textChanged, this, [this] { TxtMitudo_Change(); });
  OnKeyPress(TxtMitudo, [this](int& key) { TxtMitudo_KeyPress(key); });
  connect(ComboZai, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    if (index >= 0) ComboZai_Click();
  });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnDel, &QPushButton::clicked, this, [this] { BtnDel_Click(); });
  connect(BtnUndoRedo[0], &QPushButton::clicked, this, [this] { UndoRedo('U'); });
  connect(BtnUndoRedo[1], &QPushButton::clicked, this, [this] { UndoRedo('R'); });
  ConnectOutputButtons(this, {{BtnCsvOut, [this] { BtnCsvOut_Click(); }},
                              {BtnHtmlOut, [this] { BtnHtmlOut_Click(); }},
                              {BtnClipCopy, [this] { BuildClipboardText(); }},
                              {BtnExcelOut, [this] { BtnExcelOut_Click(); }},
                              {BtnPreView, [this] { report_->BtnPreView_Click(); }},
                              {BtnPrintConfig, [this] { report_->BtnPrintConfig_Click(BtnPdfOut->isEnabled()); }},
                              {BtnPdfOut, [this] { report_->BtnPdfOut_Click(); }},
                              {BtnPrintOut, [this] { report_->BtnPrintOut_Click(); }}});
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
}

void GD2_Sele::keyPressEvent(QKeyEvent* event) {
  // Enter does not close the dialog; Escape is the close box.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

// ---- load, shape and calculation ----------------------------------------------------------

void GD2_Sele::Form_Load() {
  m_.UndoReady = 0;
  {
    const QSignalBlocker block(ComboZai);
    ComboZai->clear();
    for (const std::string& n : m_.Materials.Names) ComboZai->addItem(Q(n));
    ComboZai->addItem(Q(kFreeMaterial));
    ComboZai->setCurrentIndex(-1);
  }
  DialogLoading = 1;
  ShapeMode = 0;
  shapeTexts_.Forget();
  m_.PartOK = 0;
  const PartRow& rec = m_.PartRecord;
  if (!rec[kCellType].empty()) {
    if (const int shape = ShapeOfCaption(rec[kCellType]); shape > 0) {
      ShapeMode = shape;
      const QSignalBlocker block(Tab1);
      Tab1->setCurrentIndex(shape - 1);
      Tab1_Click();
    }
    TxtMeisho->setText(Q(rec[kCellName]));
    const int material = NamedRow(m_.Materials.Names, rec[kCellMaterial]);
    if (!rec[kCellMaterial].empty() && material >= 0) {
      ComboZai->setCurrentIndex(material);
    } else {
      // No material of the list: the stored density stays and can be edited.
      TxtMitudo->setEnabled(true);
    }
    TxtMitudo->setText(Q(rec[kCellDensity]));
    TxtKosuu->setText(Q(rec[kCellCount]));
    const std::string notice = PartMaterialNotice(m_.Materials, rec[kCellMaterial], rec[kCellDensity]);
    if (!notice.empty()) platform().MsgBox(notice, vbExclamation, kMaterialTableNaming.Title);
  }
  if (ShapeMode == 0) {
    ShapeMode = 1;
    const QSignalBlocker block(Tab1);
    Tab1->setCurrentIndex(0);
    Tab1_Click();
  }
  DialogLoading = 0;
  CalcPart();
  setWindowTitle(Q("個別部品(No=" + std::to_string(m_.SelRow + 1) + ")の選定"));
  InitUndo();
  m_.UndoReady = -1;
  m_.UndoNotReplaying = -1;
}

void GD2_Sele::Tab1_Click() {
  const int from = ShapeMode;
  std::array<std::string, 5> before;
  for (size_t i = 0; i < before.size(); ++i) before[i] = S(TxtL[i]->text());
  ShapeMode = Tab1->currentIndex() + 1;
  const int boxes = ShapeBoxCount(ShapeMode);
  for (int i = 0; i < 5; ++i) {
    const size_t k = static_cast<size_t>(i);
    const bool shown = i < boxes;
    TxtL[k]->setText(shown ? "0" : "");
    TxtL[k]->setVisible(shown);
    LblL[k]->setVisible(shown);
    BtnGetSunpou[k]->setVisible(shown);
  }
  // Back on the part's own shape, its dimensions come back.
  if (ShapeCaption(ShapeMode) == m_.PartRecord[kCellType]) {
    for (int i = 0; i < 5; ++i) TxtL[static_cast<size_t>(i)]->setText(Q(m_.PartRecord[static_cast<size_t>(kCellL1 + i)]));
  }
  // Back on a shape whose dimensions were typed, the typed dimensions come
  // back (the shape's own undo list is gone with the switch): no shape's
  // dimensions follow from another's, so the part's stored ones or the
  // shape's 0 show only where nothing was typed. The dialog's load shows the
  // part as stored.
  if (DialogLoading == 0 && from != ShapeMode) {
    for (size_t i = 0; i < before.size(); ++i) {
      const std::string written = S(TxtL[i]->text());
      const std::string shown = shapeTexts_.Switch(static_cast<int>(i), before[i], from, ShapeMode, std::nullopt, written);
      if (shown != written) TxtL[i]->setText(Q(shown));
    }
  }
  InitUndo();
}

void GD2_Sele::CalcPart() {
  if (DialogLoading == 1) return;
  for (QLabel* l : LblResult) l->clear();
  BtnOK->setEnabled(false);
  UpdateOutputButtons();
  // No part is computed from a dimension or a density whose box holds no
  // number: it would be one of a 0 the box does not show.
  std::vector<const QLineEdit*> shown;
  for (size_t i = 0; i < static_cast<size_t>(ShapeBoxCount(ShapeMode)); ++i) shown.push_back(TxtL[i]);
  shown.push_back(TxtMitudo);
  if (!HoldNumbers(shown) || TrimBlanks(S(TxtMitudo->text())).empty()) return;
  std::array<std::string, 5> dims;
  for (size_t i = 0; i < dims.size(); ++i) dims[i] = S(TxtL[i]->text());  // a hidden box holds ""
  const PartTexts texts = CalcPartTexts(ShapeMode, dims, S(TxtMitudo->text()), S(TxtKosuu->text()));
  for (size_t i = 0; i < LblResult.size(); ++i) LblResult[i]->setText(Q(texts.Result[i]));
  if (texts.CanConfirm()) BtnOK->setEnabled(true);
  UpdateOutputButtons();
}

void GD2_Sele::UpdateOutputButtons() {
  const bool on = Val(S(LblResult[0]->text())) != 0;
  for (QPushButton* b : {BtnPrintOut, BtnPdfOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut, BtnPreView}) {
    b->setEnabled(on);
  }
  BtnPrintConfig->setEnabled(true);
}

// ---- inputs ----------------------------------------------------------------------------------

void GD2_Sele::ComboZai_Click() {
  const int index = ComboZai->currentIndex();
  // A material of the table fills the density: the step keeps the density
  // it replaced (one typed for "任意"), so that its undo brings it back.
  const std::string densityBefore = S(TxtMitudo->text());
  if (ComboZai->currentText() != Q(kFreeMaterial)) {
    TxtMitudo->setEnabled(false);
    if (index < m_.Materials.Count()) TxtMitudo->setText(Q(m_.Materials.Densities[static_cast<size_t>(index)]));
  } else {
    TxtMitudo->setEnabled(true);
  }
  const std::string old = std::to_string(m_.PrevMaterialIndex);
  m_.PrevMaterialIndex = index;
  if (m_.UndoReady == 0 || m_.UndoNotReplaying == 0) return;
  PartUndo.Record(8, {old, densityBefore}, {std::to_string(index), S(TxtMitudo->text())});
  UpdateUndoButtons();
}

void GD2_Sele::TxtL_Change(int index) {
  CalcPart();
  RecordUndo(index + 3, UndoOldText, S(TxtL[static_cast<size_t>(index)]->text()));
}

void GD2_Sele::TxtL_KeyPress(int index, int& KeyAscii) {
  QLineEdit* box = TxtL[static_cast<size_t>(index)];
  if (KeyAscii == kKeyCtrlC) {
    platform().SetClipboardText(S(box->text()));
    KeyAscii = 0;
    return;
  }
  if (TakeNumberPaste(box, KeyAscii, 3, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(box, KeyAscii, 3, st_.StartUp.KeyLimit);
  UndoOldText = S(box->text());
}

void GD2_Sele::TxtKosuu_Change() {
  CalcPart();
  RecordUndo(10, UndoOldText, S(TxtKosuu->text()));
}

void GD2_Sele::TxtL_GotFocus(int index) { TxtL[static_cast<size_t>(index)]->selectAll(); }

void GD2_Sele::TxtKosuu_KeyPress(int& KeyAscii) {
  if (TakeNumberPaste(TxtKosuu, KeyAscii, 1, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(TxtKosuu, KeyAscii, 1, st_.StartUp.KeyLimit);
  UndoOldText = S(TxtKosuu->text());
}

void GD2_Sele::TxtMeisho_Change() { RecordUndo(2, UndoOldText, S(TxtMeisho->text())); }

void GD2_Sele::TxtKosuu_GotFocus() { TxtKosuu->selectAll(); }

void GD2_Sele::TxtMeisho_KeyPress(int& KeyAscii) {
  if (KeyAscii == kKeyCtrlC) {
    platform().SetClipboardText(S(TxtMeisho->text()));
    KeyAscii = 0;
    return;
  }
  UndoOldText = S(TxtMeisho->text());
  if (KeyAscii == kKeyCtrlV) {
    TxtMeisho->setText(Q(PastedText()));
    KeyAscii = 0;
  }
}

void GD2_Sele::TxtMitudo_Change() {
  if (TxtMitudo->isEnabled()) RecordUndo(9, UndoOldText, S(TxtMitudo->text()));
  CalcPart();
}

void GD2_Sele::TxtMitudo_KeyPress(int& KeyAscii) {
  UndoOldText = S(TxtMitudo->text());
  if (TakeNumberPaste(TxtMitudo, KeyAscii, 2, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(TxtMitudo, KeyAscii, 2, st_.StartUp.KeyLimit);
}

void GD2_Sele::BtnGetSunpou_Click(int index) {
  const size_t k = static_cast<size_t>(index);
  AssistHandOver handOver;
  handOver.label = S(LblL[k]->text());
  handOver.value = Val(S(TxtL[k]->text()));
  handOver.minusOK = 0;
  RunAssistButton(AssistContextOf(st_), handOver, TxtL[k], UndoOldText, this);
}

std::string GD2_Sele::MaterialText() const {
  // With no entry chosen, the part keeps the material it was stored with:
  // a name the list lacks (data made with another table) stays the part's.
  return ComboZai->currentIndex() >= 0 ? S(ComboZai->currentText()) : m_.PartRecord[kCellMaterial];
}

void GD2_Sele::BtnOK_Click() {
  if (LblResult[7]->text().isEmpty() || !NumberBoxesTaken(this)) return;
  PartRow& rec = m_.PartRecord;
  rec[kCellType] = S(Tab1->tabText(Tab1->currentIndex()));
  rec[kCellName] = S(TxtMeisho->text());
  for (int i = 0; i < 5; ++i) {
    const size_t k = static_cast<size_t>(i);
    rec[static_cast<size_t>(kCellL1 + i)] = S(TxtL[k]->text());  // a hidden box holds ""
  }
  rec[kCellMaterial] = MaterialText();
  rec[kCellDensity] = S(TxtMitudo->text());
  rec[kCellCount] = S(TxtKosuu->text());
  for (int i = 0; i < 4; ++i) rec[static_cast<size_t>(kCellGD2 + i)] = S(LblResult[static_cast<size_t>(4 + i)]->text());
  m_.PartOK = 1;
  accept();
}

void GD2_Sele::BtnDel_Click() {
  if (platform().MsgBox("この部品データを削除してもよろしいですか？", vbOKCancel + vbExclamation, "個別データ削除") != vbOK) {
    return;
  }
  m_.PartRecord = PartRow();
  m_.PartOK = 1;
  accept();
}

// ---- undo --------------------------------------------------------------------------------------

void GD2_Sele::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == kKeyCtrlZ || KeyAscii == kKeyCtrlY) {
    UndoRedo(KeyAscii == kKeyCtrlZ ? 'U' : 'R');
    KeyAscii = 0;
  }
}

void GD2_Sele::RecordUndo(int item, const std::string& oldText, const std::string& newText) {
  if (m_.UndoReady == 0 || m_.UndoNotReplaying == 0) return;
  PartUndo.Record(item, {oldText}, {newText});
  UpdateUndoButtons();
}

void GD2_Sele::UndoRedo(char direction) {
  int item = 0;
  std::vector<std::string> values;
  // What the box or the choice holds now moves with the step.
  const auto current = [this](int it) -> std::vector<std::string> {
    if (it == 8) return {std::to_string(ComboZai->currentIndex()), S(TxtMitudo->text())};
    if (const QLineEdit* box = UndoBox(it)) return {S(box->text())};
    return {};
  };
  if (!PartUndo.Step(direction, item, values, current)) {
    UpdateUndoButtons();
    return;
  }
  m_.UndoReady = 0;
  m_.UndoNotReplaying = 0;
  const QString value = Q(TrimBlanks(values.empty() ? std::string() : values[0]));
  QWidget* focus = nullptr;
  if (item == 8) {
    ComboZai->setCurrentIndex(static_cast<int>(Val(S(value))));
    // Undo also gives the density back the text the choice replaced; redo
    // leaves it to the choice.
    if (direction == 'U' && values.size() > 1) TxtMitudo->setText(Q(values[1]));
    focus = ComboZai;
  } else if (QLineEdit* box = UndoBox(item)) {
    box->setText(value);
    focus = box;
  }
  // A disabled density box cannot take the focus; it is passed over.
  if (focus && focus->isEnabled() && focus->isVisible()) focus->setFocus();
  m_.UndoReady = -1;
  m_.UndoNotReplaying = -1;
  UpdateUndoButtons();
}

QLineEdit* GD2_Sele::UndoBox(int item) const {
  if (item == 2) return TxtMeisho;
  if (item >= 3 && item <= 7) return TxtL[static_cast<size_t>(item - 3)];
  if (item == 9) return TxtMitudo;
  if (item == 10) return TxtKosuu;
  return nullptr;
}

void GD2_Sele::UpdateUndoButtons() {
  BtnUndoRedo[0]->setEnabled(PartUndo.UndoCount() != 0);
  BtnUndoRedo[1]->setEnabled(PartUndo.RedoCount() != 0);
}

void GD2_Sele::InitUndo() {
  PartUndo.Init();
  UpdateUndoButtons();
}

// ---- outputs -----------------------------------------------------------------------------------

PartOutput GD2_Sele::Output() const {
  PartOutput p;
  p.Row = m_.SelRow;
  p.Name = S(TxtMeisho->text());
  p.ShapeType = S(Tab1->tabText(Tab1->currentIndex()));
  for (size_t i = 0; i < 5; ++i) p.L[i] = S(TxtL[i]->text());
  p.Material = MaterialText();
  p.Density = S(TxtMitudo->text());
  p.Count = S(TxtKosuu->text());
  for (size_t i = 0; i < 8; ++i) p.Result[i] = S(LblResult[i]->text());
  return p;
}

void GD2_Sele::SavePreViewData() {
  setOutputFileDate_();
  ReportState& r = st_.Report;
  const std::string& work = st_.StartUp.WorkPath;
  if (!SaveBitmapFile(ShapePicture(ShapeMode), work + report::kPictureBitmapName)) {
    throw std::runtime_error("the picture bitmap cannot be written");
  }
  for (size_t k = 0; k < kPartHiddenFlags.size(); ++k) r.ReportSections.Hidden[k] = kPartHiddenFlags[k];
  r.ReportSettings.ImgColor = 0;  // the GD² report always shows the bitmap
  const int side = static_cast<int>(kShapePictureTwips);
  report::CommitHandoffPicture(work, PictureHeaderContent(PartHeading(m_.SelRow), side, side));
  ReportSettingsRecord& rs = r.ReportSettings;
  const auto lines = report::CutCommentLines(rs.Comment, report::CommentWidthMm(rs.MarginLeft, rs.MarginRight),
                                             report::CommentLineMeasure(rs.FontSize));
  r.ReportSections.CommentLines = static_cast<int>(lines.size());
  TextWriter out;
  report::WriteHandoffData(out, rs.Title, rs.FileDateText, PartReportSections(Output()), lines);
  report::CommitHandoffData(work, out.Content());
}

PasteRows GD2_Sele::BuildClipboardText() {
  Hourglass wait;
  setOutputFileDate_();
  PasteRows rows = PartPasteRows(Output(), st_.Report.ReportSettings);
  CopyPasteRows(rows);
  return rows;
}

void GD2_Sele::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

void GD2_Sele::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(CsvOutputKind(), m_.LastCsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  setOutputFileDate_();
                  return PartCsvContent(Output(), rs);
                });
}

void GD2_Sele::BtnHtmlOut_Click() {
  const auto templates = ReadHtmlTemplates(st_.StartUp.WorkPath, kPartHtmlPage, kPartHtmlTable, kPartHtmlKeywords);
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), m_.LastHtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  // The picture: the page's name with ".bmp" in place of its extension.
                  const std::string name = path.substr(path.find_last_of('/') + 1);
                  const std::string picture = HtmlPictureName(name);
                  const std::string folder = path.substr(0, path.size() - name.size());
                  if (!SaveBitmapFile(ShapePicture(ShapeMode), folder + picture)) return std::nullopt;
                  setOutputFileDate_();
                  return HtmlPageText(*templates, PartHtmlPage(*templates, Output(), rs, st_.Report.TemplateTitleSel, picture));
                });
}

}  // namespace zel::gd2
