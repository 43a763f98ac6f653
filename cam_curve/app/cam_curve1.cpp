// The free cam curve editor's window: controls in twips, the start with the
// cam-curve file and the start-up choice, row selection and editing, the
// plot, registration, the data file commands, undo and the End item.
#include "cam_curve/app/cam_curve1.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "cam_curve/files/cam_curve_data_file.h"
#include "common/files.h"
#include "common/format.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/window_glue.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kTutorial = "tut_html/pdf/zel8_tut_cam.pdf";
constexpr const char* kMissingCurves = "任意カム曲線のデータファイルが見つかりません．";
constexpr const char* kTourokuTitle = "カム曲線登録";

// Layout, twips.
constexpr int kPicLeft = 120, kPicTop = 600, kPicWidth = 6255, kPicHeight = 2775;
constexpr int kRowsTop = 3840, kRowHeight = 300;
constexpr int kOptLeft = 120, kOptWidth = 495;
constexpr int kNameLeft = 615, kNameWidth = 855;
constexpr int kTLeft = 1470, kTWidth = 735;
constexpr int kComLeft = kTLeft + 6 * kTWidth, kComWidth = 3375;
constexpr int kClrLeft = kComLeft + kComWidth, kClrWidth = 255;
constexpr int kWindowWidth = kClrLeft + kClrWidth + 120;
constexpr int kWindowHeight = kRowsTop + 20 * kRowHeight + 120;

QString RowCaption(int index) { return Q(UserCurveNumber(index + 1)); }

// A row's eight texts kept apart inside one undo text: ";" separates them
// and a ";" or "\" inside a text is escaped, so the texts come back whole.
std::string JoinRow(const std::array<std::string, 8>& texts) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i) joined += ';';
    for (char c : texts[i]) {
      if (c == ';' || c == '\\') joined += '\\';
      joined += c;
    }
  }
  return joined;
}

// A row's texts as its whole-row step holds them (a clear, a row another
// program registered): nothing for a row left empty.
std::string RowStepText(const std::array<std::string, 8>& texts) {
  const std::string joined = JoinRow(texts);
  return joined == JoinRow({}) ? std::string() : joined;
}

std::array<std::string, 8> SplitRow(const std::string& joined) {
  std::array<std::string, 8> texts{};
  size_t field = 0;
  for (size_t i = 0; i < joined.size() && field < texts.size(); ++i) {
    const char c = joined[i];
    if (c == '\\' && i + 1 < joined.size()) {
      texts[field] += joined[++i];
    } else if (c == ';') {
      ++field;
    } else {
      texts[field] += c;
    }
  }
  return texts;
}

}  // namespace

CalculatorConstants CamCurveConstants() {
  CalculatorConstants constants;
  constants.memoryColours = false;
  constants.evaluationColours = false;
  constants.sections = {{"RES1_DATA", 2, {40, 40, 30}}, {"RES2_DATA", 0, {}}};
  constants.PrintDocName = "Korvanaゼルヴァ";
  constants.FileCheckText = "曲線";
  constants.ImgScale = 100;
  constants.ImgPos = 1;
  return constants;
}

CamCurve1::CamCurve1(ProgramState& st, QWidget* parent)
    : QMainWindow(parent), Undo(InMemoryUndoConfig(), {}), st_(st) {
  setWindowTitle(Q(cam_curve::kBaseCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(JapaneseFont("ＭＳ ゴシック", 9));
  UndoHooks hooks;
  hooks.PutBack = PutBackInPlace(this, [this](int item, int index, const std::string& value, char) {
    if (item == kItemRow) {
      const int row = static_cast<int>(Val(value));
      if (row >= 1 && row <= kRows) OptNo[static_cast<size_t>(row - 1)]->setChecked(true);
      return;
    }
    if (index < 0 || index >= kRows) return;
    if (item == kItemClear) {
      const std::array<std::string, 8> texts = value.empty() ? std::array<std::string, 8>{} : SplitRow(value);
      const auto i = static_cast<size_t>(index);
      TxtMeisho[i]->setText(Q(texts[0]));
      for (size_t k = 0; k < 6; ++k) TxtT[k][i]->setText(Q(texts[k + 1]));
      TxtCom[i]->setText(Q(texts[7]));
      return;
    }
    if (QLineEdit* box = BoxOf(item, index)) {
      box->setText(Q(value));
      if (box->isEnabled()) box->setFocus();
    }
  });
  hooks.Text = [this](int item, int index) -> std::optional<std::string> {
    if (item == kItemRow) return std::to_string(SelectedRow);
    if (index < 0 || index >= kRows) return std::nullopt;
    if (item == kItemClear) return RowStepText(RowTexts(index));
    if (const QLineEdit* box = BoxOf(item, index)) return S(box->text());
    return std::nullopt;
  };
  hooks.ButtonsChanged = [this](bool undo, bool redo) {
    BtnUndoRedo[0]->setEnabled(undo);
    BtnUndoRedo[1]->setEnabled(redo);
  };
  Undo = UndoEngine(InMemoryUndoConfig(), std::move(hooks));

  DocumentVariables vars;
  vars.DataChanged = &DataChanged;
  vars.DataFolder = &DataFolder;
  vars.CurrentFolder = &DataFileFolder;
  vars.OutFileName = &st_.Report.ReportSettings.OutFileName;
  vars.Report = &st_.Report.ReportSettings;
  DocumentHooks doc = WindowDocumentHooks({.Window = this});
  // A save and the End item write the settings file; an open does not.
  doc.SaveSettings = [this] { return SaveSettings(); };
  doc.OpenWritesSettings = false;
  doc.Read = [this](const std::string& folder, std::string& name, std::string&) { return ReadDataFile(folder, name); };
  doc.Write = [this](const std::string& folder, std::string& name, const std::string&) {
    const ReportSettingsRecord& rs = st_.Report.ReportSettings;
    const std::string content = cam_curve::ComposeCamCurveDataFile(RowTextsOfBoxes(), rs.Title, rs.Comment);
    return WriteFileAtomic(folder + name, Utf8ToCp932(content));
  };
  // Names and comments may come from a CamCurve1.dat read in UTF-8.
  doc.TableTexts = [this] {
    std::vector<KeptText> texts;
    for (const cam_curve::CamCurveBoxTexts& row : RowTextsOfBoxes()) {
      texts.push_back({TextKind::Name, row[0]});
      texts.push_back({TextKind::Comment, row[7]});
    }
    return texts;
  };
  doc.AfterOpen = [this] { InitUndo(); };
  doc.Reset = [this] {
    ResetData();
    UpdateOutputButtons();
    InitUndo();
  };
  NewDataTexts newTexts{"現データ消去", "現設定データを消去してもよろしいですか？", ""};
  documents_ = std::make_unique<DocumentCommands>(cam_curve::CamCurveDataKind(), vars, doc, newTexts);

  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildControls();
  BuildMenus();
  ConnectHandlers();
  ShowTextFromStart(Central);
  setFixedSize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight) + menuBar()->sizeHint().height());
}

CamCurve1::~CamCurve1() = default;

void CamCurve1::BuildControls() {
  QWidget* c = Central;
  struct Tool {
    QPushButton** button;
    const char* caption;
    const char* tip;
  };
  const Tool tools[] = {
      {&BtnNew, "新規", "現データを消去して新規に設定していきます"},
      {&BtnRead, "開く", "既存データを開きます"},
      {&BtnSave, "保存", "現データを保存します"},
      {&BtnPrintConfig, "設定&C", "計算書の印刷設定を行います。計算実行後はプレビューも表示されここから印刷も可能です。"},
      {&BtnPreView, "プレビュー", "計算結果をフルプレビュー表示します\n"},
      {&BtnPrintOut, "印刷&P", "直ちに計算書を印刷します"},
      {&BtnPdfOut, "PD&F", "プレビューを表示して計算結果をPDF形式で出力します。"},
      {&BtnBmpOut, "&BMP", "イメージをＢＭＰファイルに出力します"},
      {&BtnCsvOut, "CS&V", "計算結果をＣＳＶテキストファイルに出力します"},
      {&BtnHtmlOut, "&HTML", "イメージ付き計算結果をＨＴＭＬ形式で出力します。"},
      {&BtnClipCopy, "COP&Y", "クリップボードにコピー"},
      {&BtnExcelOut, "E&XL", "計算結果をコピーしてからエクセルを起動して貼り付け"},
      {&BtnUndoRedo[0], "元に戻す", "元に戻す 入力"},
      {&BtnUndoRedo[1], "やり直し", "やり直し 入力"},
  };
  int x = 120;
  for (const Tool& t : tools) {
    *t.button = NewButton(c, t.caption, t.tip);
    const int w = (t.button == &BtnPreView || t.button == &BtnUndoRedo[0] || t.button == &BtnUndoRedo[1]) ? 840 : 600;
    PlaceTwips(*t.button, x, 90, w, 420);
    x += w + 15;
  }

  Pic1 = new PictureBox(font(), c);
  PlaceTwips(Pic1, kPicLeft, kPicTop, kPicWidth, kPicHeight);
  Pic1->setFocusPolicy(Qt::ClickFocus);

  // The legend, the two values and the registration beside the picture.
  const int legendLeft = kPicLeft + kPicWidth + 240;
  const std::pair<const char*, const char*> legend[] = {
      {"加速度", "rgb(255, 0, 0)"}, {"速度", "rgb(0, 0, 255)"}, {"変位", "rgb(0, 255, 0)"}};
  int y = kPicTop;
  for (const auto& [text, colour] : legend) {
    QLabel* line = new QLabel(c);
    PlaceTwips(line, legendLeft, y + 120, 600, 30);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(colour)));
    QLabel* caption = NewCaption(c, text);
    PlaceTwips(caption, legendLeft + 720, y, 1200, 270);
    y += 270;
  }
  QLabel* amaxCaption = NewCaption(c, "最大加速度");
  PlaceTwips(amaxCaption, legendLeft, y + 60, 1800, 270);
  LblAmax = NewResultLabel(c);
  PlaceTwips(LblAmax, legendLeft, y + 330, 1500, 300);
  QLabel* vmaxCaption = NewCaption(c, "最大速度");
  PlaceTwips(vmaxCaption, legendLeft, y + 690, 1800, 270);
  LblVmax = NewResultLabel(c);
  PlaceTwips(LblVmax, legendLeft, y + 960, 1500, 300);
  for (QLabel* l : {LblAmax, LblVmax}) {
    l->setStyleSheet("background: white; border: 1px solid gray;");
  }
  BtnTouroku = NewButton(c, "カム曲線登録(&S)");
  PlaceTwips(BtnTouroku, legendLeft, kPicTop + kPicHeight - 420, 2100, 420);

  // Column headings and the rows.
  const std::pair<const char*, int> headings[] = {
      {"名称", kNameLeft}, {"Ｔ１", kTLeft}, {"Ｔ２", kTLeft + kTWidth}, {"Ｔ３", kTLeft + 2 * kTWidth},
      {"Ｔ４", kTLeft + 3 * kTWidth}, {"Ｔ５", kTLeft + 4 * kTWidth}, {"Ｔ６", kTLeft + 5 * kTWidth},
      {"コメント", kComLeft}};
  for (const auto& [text, left] : headings) {
    QLabel* h = NewCaption(c, text);
    PlaceTwips(h, left, kRowsTop - 330, text == std::string("コメント") ? kComWidth : 735, 300);
    h->setAlignment(Qt::AlignCenter);
  }
  rowGroup_ = new QButtonGroup(this);
  rowGroup_->setExclusive(true);
  const QFont boxFont = JapaneseFont("ＭＳ ゴシック", 9);
  for (int i = 0; i < kRows; ++i) {
    const auto r = static_cast<size_t>(i);
    const int top = kRowsTop + i * kRowHeight;
    OptNo[r] = new QPushButton(RowCaption(i), c);
    OptNo[r]->setCheckable(true);
    rowGroup_->addButton(OptNo[r], i);
    PlaceTwips(OptNo[r], kOptLeft, top, kOptWidth, kRowHeight);
    auto box = [&](int left, int width) {
      auto* e = new QLineEdit(c);
      e->setFont(boxFont);
      PlaceTwips(e, left, top, width, kRowHeight);
      e->setEnabled(false);
      return e;
    };
    TxtMeisho[r] = box(kNameLeft, kNameWidth);
    for (size_t k = 0; k < 6; ++k) {
      TxtT[k][r] = box(kTLeft + static_cast<int>(k) * kTWidth, kTWidth);
      NameNumberBox(TxtT[k][r], S(RowCaption(i)) + " " + headings[k + 1].first);
      // Every breakpoint of a row that holds a curve is needed: a blank one
      // would be written as 0. A row still without its T6 keeps its blanks.
      RequireNumber(TxtT[k][r], [this, i] { return cam_curve::RecordOfTexts(RowTexts(i)).HoldsCurve(); });
    }
    TxtCom[r] = box(kComLeft, kComWidth);
    DeclareTextBox(TxtMeisho[r]);
    DeclareTextBox(TxtCom[r]);
    BtnClr[r] = new QPushButton(QStringLiteral("C"), c);
    PlaceTwips(BtnClr[r], kClrLeft, top, kClrWidth, kRowHeight);
    BtnClr[r]->setEnabled(false);
  }
}

void CamCurve1::BuildMenus() {
  StandardMenuTargets targets;
  targets.BtnNew = BtnNew;
  targets.BtnRead = BtnRead;
  targets.BtnSave = BtnSave;
  targets.BtnPrintOut = BtnPrintOut;
  targets.BtnPdfOut = BtnPdfOut;
  targets.BtnBmpOut = BtnBmpOut;
  targets.BtnCsvOut = BtnCsvOut;
  targets.BtnHtmlOut = BtnHtmlOut;
  targets.BtnExcelOut = BtnExcelOut;
  targets.BtnPrintConfig = BtnPrintConfig;
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
  // The registration stands between the outputs and the end, each after a
  // separator.
  MnuCurveOut = new QAction(Q("カム曲線登録(&T)"), this);
  MnuFile->insertSeparator(MnuEnd);
  MnuFile->insertAction(MnuEnd, MnuCurveOut);
  connect(MnuCurveOut, &QAction::triggered, this, [this] { MnuCurveOut_Click(); });
}

void CamCurve1::ConnectHandlers() {
  for (int i = 0; i < kRows; ++i) {
    const auto r = static_cast<size_t>(i);
    connect(OptNo[r], &QPushButton::toggled, this, [this, i](bool on) {
      if (on) OptNo_Click(i);
    });
    connect(BtnClr[r], &QPushButton::clicked, this, [this, i] { BtnClr_Click(i); });
    connect(TxtMeisho[r], &QLineEdit::textChanged, this, [this, i] { TxtMeisho_Change(i); });
    OnKeyPress(TxtMeisho[r], [this, i](int& KeyAscii) { TxtMeisho_KeyPress(i, KeyAscii); });
    connect(TxtCom[r], &QLineEdit::textChanged, this, [this, i] { TxtCom_Change(i); });
    OnKeyPress(TxtCom[r], [this, i](int& KeyAscii) { TxtCom_KeyPress(i, KeyAscii); });
    for (int k = 0; k < 6; ++k) {
      QLineEdit* box = TxtT[static_cast<size_t>(k)][r];
      connect(box, &QLineEdit::textChanged, this, [this, k, i] { TxtT_Change(k, i); });
      OnKeyPress(box, [this, k, i](int& KeyAscii) { TxtT_KeyPress(k, i, KeyAscii); });
      OnGotFocus(box, [this, k, i] { TxtT_GotFocus(k, i); });
    }
  }
  // The undo keys work wherever the focus is in the window, on the picture
  // and the buttons as in the boxes.
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  connect(BtnTouroku, &QPushButton::clicked, this, [this] { BtnTouroku_Click(); });
  connect(BtnUndoRedo[0], &QPushButton::clicked, this, [this] { BtnUndoRedo_Click(0); });
  connect(BtnUndoRedo[1], &QPushButton::clicked, this, [this] { BtnUndoRedo_Click(1); });
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  ConnectOutputButtons(this, {
      {BtnPreView, &CamCurve1::BtnPreView_Click},   {BtnPrintConfig, &CamCurve1::BtnPrintConfig_Click},
      {BtnPdfOut, &CamCurve1::BtnPdfOut_Click},     {BtnPrintOut, &CamCurve1::BtnPrintOut_Click},
      {BtnCsvOut, &CamCurve1::BtnCsvOut_Click},     {BtnHtmlOut, &CamCurve1::BtnHtmlOut_Click},
      {BtnBmpOut, &CamCurve1::BtnBmpOut_Click},     {BtnClipCopy, &CamCurve1::BtnClipCopy_Click},
      {BtnExcelOut, &CamCurve1::BtnExcelOut_Click}});
}

// ---- start ------------------------------------------------------------------------------------

bool CamCurve1::Form_Load(const std::string& argument) {
  // 1.
  if (!StartUpCommon(st_.StartUp, st_.Report, this, CamCurveConstants(), StartEnv)) {
    Ended = true;
    return false;
  }
  // 2. and 3.
  StartCaption = S(windowTitle());
  Settings.Left = (platform().ScreenWidthTwips() - PixelsToTwips(width())) / 2;
  Settings.Top = (platform().ScreenHeightTwips() - PixelsToTwips(height())) / 2;
  DataFolder = st_.StartUp.WorkPath + "Sample";
  // 4. and 5.
  Undo.UndoStep = 100;
  InitUndo();
  RecordEnabled0() = 0;
  Settings.SetStartValues(st_);
  // 6.
  cam_curve::ReadSettings(Settings, st_);
  // 7. and 8.
  RowsLoading = 1;
  const auto curveFile = FindFile(st_.StartUp.WorkPath, kCamCurveFileName);
  std::vector<int> badLines;
  const auto content = curveFile ? ReadCamCurveFile(*curveFile, &badLines) : std::nullopt;
  if (!content) {
    platform().MsgBox(kMissingCurves, vbCritical, "データファイル読込");
    Ended = true;
    return false;
  }
  int brokenLine = 0;
  const TableNaming& naming = kCamCurveFileNaming;
  const int wholeRows = ReadCamCurveRows(*content, RecordBuffer, &brokenLine, &CurvesPastRows);
  CurveFileRead = {RecordBuffer, wholeRows, CurvesPastRows};
  if (wholeRows < kCamCurveRows) {
    // Cut short, or a file of another layout under its name: the rows read
    // are shown, and a registration writes the file anew.
    platform().MsgBox(TableProblemText(naming, kCamCurveFileName, TableProblem::Unreadable, brokenLine),
                      vbExclamation, naming.Title);
  } else if (CurvesPastRows.Line > 0) {
    platform().MsgBox(std::string(naming.FileKind) + "（" + kCamCurveFileName + "）の" +
                          std::to_string(CurvesPastRows.Line) + "行目から後は表示できません．" + naming.RowKind +
                          "は" + std::to_string(kCamCurveRows) + "件までです．登録してもそのまま残ります．",
                      vbExclamation, naming.Title);
  }
  SayTableBadLines(kCamCurveFileNaming, kCamCurveFileName, badLines);
  for (int i = 0; i < kRows; ++i) FillRow(i, cam_curve::TextsOfCurve(RecordBuffer[static_cast<size_t>(i)]));
  // 9.
  MoveWindowTwips(this, Settings.Left.value_or(0), Settings.Top.value_or(0));
  cam_curve::ScaleCamCurvePicture(Pic1->canvas());
  // 10.
  RowsLoading = 0;
  show();
  DataChanged = 0;
  // 11.
  std::string folder;
  const bool fromCommandLine = !argument.empty() && documents_->OpenCommandLine(argument, folder).has_value();
  if (fromCommandLine) DataFileFolder = folder;
  // 12.
  if (!fromCommandLine) {
    for (bool again = true; again;) {
      StartUp dialog(st_.StartUp, StartUpKind::Standard, this);
      dialog.BtnStart[1]->setText(Q("現登録データを表示してスタート"));
      RunModal(dialog);
      switch (st_.StartUp.DlgResult) {
        case 0:
          ResetData();
          again = false;
          break;
        case 1:
          again = false;
          break;
        case 2:
          again = !documents_->Open();
          break;
        default:
          DataChanged = 0;
          Ended = true;
          closing_ = true;
          close();
          return false;
      }
    }
  }
  // 13.
  if (OptNo[0]->isChecked()) OptNo_Click(0);
  else OptNo[0]->setChecked(true);
  // 14.
  DataChanged = 0;
  RecordEnabled0() = -1;
  RecordEnabled1() = -1;
  return true;
}

void CamCurve1::FillRow(int index, const cam_curve::CamCurveBoxTexts& texts) {
  const int saved = RecordEnabled0();
  RecordEnabled0() = 0;
  const auto i = static_cast<size_t>(index);
  std::array<QLineEdit*, 8> boxes{TxtMeisho[i]};
  for (size_t k = 0; k < 6; ++k) boxes[k + 1] = TxtT[k][i];
  boxes[7] = TxtCom[i];
  for (size_t k = 0; k < boxes.size(); ++k) {
    boxes[k]->setText(Q(texts[k]));
    // A text longer than its box shows its beginning, not its end.
    boxes[k]->setCursorPosition(0);
  }
  RecordEnabled0() = saved;
}

void CamCurve1::TakeRow(int index, const cam_curve::CamCurveBoxTexts& texts) {
  RecordUndo(kItemClear, RowStepText(RowTexts(index)), RowStepText(texts), index);
  FillRow(index, texts);
}

// ---- rows -------------------------------------------------------------------------------------

cam_curve::CamCurveBoxTexts CamCurve1::RowTexts(int index) const {
  const auto i = static_cast<size_t>(index);
  cam_curve::CamCurveBoxTexts texts{S(TxtMeisho[i]->text())};
  for (size_t k = 0; k < 6; ++k) texts[k + 1] = S(TxtT[k][i]->text());
  texts[7] = S(TxtCom[i]->text());
  return texts;
}

QLineEdit* CamCurve1::BoxOf(int item, int index) const {
  if (index < 0 || index >= kRows) return nullptr;
  const auto i = static_cast<size_t>(index);
  if (item == kItemName) return TxtMeisho[i];
  if (item >= kItemT1 && item < kItemT1 + 6) return TxtT[static_cast<size_t>(item - kItemT1)][i];
  if (item == kItemComment) return TxtCom[i];
  return nullptr;
}

void CamCurve1::SetRowEnabled(int index, bool on) {
  const auto i = static_cast<size_t>(index);
  TxtMeisho[i]->setEnabled(on);
  for (size_t k = 0; k < 6; ++k) TxtT[k][i]->setEnabled(on);
  TxtCom[i]->setEnabled(on);
  BtnClr[i]->setEnabled(on);
}

void CamCurve1::OptNo_Click(int index) {
  UndoOldText = std::to_string(SelectedRow);
  SelectedRow = index + 1;
  for (int i = 0; i < kRows; ++i) SetRowEnabled(i, i == index);
  PlotCamCurve();
  RecordUndo(kItemRow, UndoOldText, std::to_string(SelectedRow), 1);
  Pic1->setFocus();
}

void CamCurve1::Deselect() {
  if (SelectedRow > 0) {
    rowGroup_->setExclusive(false);
    OptNo[static_cast<size_t>(SelectedRow - 1)]->setChecked(false);
    rowGroup_->setExclusive(true);
    SetRowEnabled(SelectedRow - 1, false);
  }
  SelectedRow = 0;
}

void CamCurve1::ResetData() {
  Deselect();
  for (int i = 0; i < kRows; ++i) {
    const auto r = static_cast<size_t>(i);
    TxtMeisho[r]->clear();
    for (size_t k = 0; k < 6; ++k) TxtT[k][r]->clear();
    TxtCom[r]->clear();
  }
  PlotCamCurve();
}

void CamCurve1::TxtMeisho_Change(int index) {
  const auto i = static_cast<size_t>(index);
  const std::string now = S(TxtMeisho[i]->text());
  const std::string old = std::exchange(committed_[i][0], now);
  DataChanged = 1;
  RecordUndo(kItemName, old, now, index);
}

void CamCurve1::TxtCom_Change(int index) {
  const auto i = static_cast<size_t>(index);
  const std::string now = S(TxtCom[i]->text());
  const std::string old = std::exchange(committed_[i][7], now);
  // A comment is part of the data the close question protects.
  DataChanged = 1;
  RecordUndo(kItemComment, old, now, index);
}

void CamCurve1::TxtT_Change(int k, int index) {
  const auto i = static_cast<size_t>(index);
  const std::string now = S(TxtT[static_cast<size_t>(k)][i]->text());
  const std::string old = std::exchange(committed_[i][static_cast<size_t>(k + 1)], now);
  DataChanged = 1;
  PlotCamCurve();
  RecordUndo(kItemT1 + k, old, now, index);
}

void CamCurve1::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

void CamCurve1::TxtT_KeyPress(int k, int index, int& KeyAscii) {
  QLineEdit* box = TxtT[static_cast<size_t>(k)][static_cast<size_t>(index)];
  if (TakeNumberPaste(box, KeyAscii, 2, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(box, KeyAscii, 2, st_.StartUp.KeyLimit);
  UndoOldText = S(box->text());
}

void CamCurve1::TxtMeisho_KeyPress(int index, int&) {
  UndoOldText = S(TxtMeisho[static_cast<size_t>(index)]->text());
}

void CamCurve1::TxtCom_KeyPress(int index, int&) { UndoOldText = S(TxtCom[static_cast<size_t>(index)]->text()); }

void CamCurve1::TxtT_GotFocus(int k, int index) { TxtT[static_cast<size_t>(k)][static_cast<size_t>(index)]->selectAll(); }

void CamCurve1::BtnClr_Click(int index) {
  const auto i = static_cast<size_t>(index);
  UndoOldText = JoinRow(RowTexts(index));
  RecordUndo(kItemClear, UndoOldText, "", index);
  RecordEnabled0() = 0;
  TxtMeisho[i]->clear();
  for (size_t k = 0; k < 6; ++k) TxtT[k][i]->clear();
  TxtCom[i]->clear();
  TxtMeisho[i]->setFocus();
  RecordEnabled0() = -1;
}

void CamCurve1::PlotCamCurve() {
  if (RowsLoading != 0) return;
  LblAmax->clear();
  LblVmax->clear();
  cam_curve::CamCurvePlot plot;
  if (SelectedRow > 0) {
    const auto i = static_cast<size_t>(SelectedRow - 1);
    std::array<std::string, 6> texts;
    std::vector<const QLineEdit*> boxes;
    for (size_t k = 0; k < 6; ++k) {
      texts[k] = S(TxtT[k][i]->text());
      boxes.push_back(TxtT[k][i]);
    }
    // No curve is drawn from a breakpoint whose box holds no number: it
    // would be that of a 0 the box does not show.
    if (HoldNumbers(boxes)) plot = cam_curve::ComputeCamCurvePlot(cam_curve::ShapeOfTexts(texts));
  }
  cam_curve::DrawCamCurvePlot(Pic1->canvas(), plot);
  Pic1->update();
  LblAmax->setText(Q(plot.LblAmax));
  LblVmax->setText(Q(plot.LblVmax));
  LastPlot = std::move(plot);
  UpdateOutputButtons();
}

void CamCurve1::UpdateOutputButtons() {
  const bool on = !LblAmax->text().isEmpty();
  for (QPushButton* b : {BtnPrintOut, BtnPdfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut,
                         BtnPreView, BtnTouroku}) {
    b->setEnabled(on);
  }
  for (QAction* a : {MnuPrintOut, MnuPdfOut, MnuCsvOut, MnuHtmlOut, MnuExcelOut, MnuCurveOut}) {
    if (a) a->setEnabled(on);
  }
  if (MnuFileOut) MnuFileOut->setEnabled(on);
}

// ---- documents and registration -------------------------------------------------------------

cam_curve::CamCurveBoxRows CamCurve1::RowTextsOfBoxes() const {
  cam_curve::CamCurveBoxRows rows;
  for (size_t r = 0; r < rows.size(); ++r) rows[r] = RowTexts(static_cast<int>(r));
  return rows;
}

CamCurveRows CamCurve1::RowsOfBoxes() const {
  CamCurveRows rows{};
  const cam_curve::CamCurveBoxRows texts = RowTextsOfBoxes();
  for (size_t r = 0; r < rows.size(); ++r) rows[r] = cam_curve::RegisteredRecord(texts[r]);
  return rows;
}

void CamCurve1::BtnNew_Click() { documents_->New(); }
void CamCurve1::BtnRead_Click() { documents_->Open(); }
void CamCurve1::BtnSave_Click() { documents_->Save(); }

bool CamCurve1::ReadDataFile(const std::string& folder, std::string& name) {
  if (folder.empty() || name.empty()) {
    name.clear();
    return false;
  }
  const cam_curve::CamCurveDataRead read = cam_curve::LoadCamCurveDataFile(folder, name);
  if (read.Status == DataFileStatus::Refused) {
    platform().MsgBox(RefusalMessage(documents_->Kind()), vbExclamation, kRefusalTitle);
    name.clear();
    return false;
  }
  if (read.Status != DataFileStatus::Read) {
    platform().MsgBox(ReadFailedText(name, read.Fault), vbCritical, kReadFailedTitle);
    return false;
  }
  // Only a file read whole changes the window: a refused one leaves the row
  // being edited as it was.
  Deselect();
  for (int i = 0; i < kRows; ++i) {
    const auto r = static_cast<size_t>(i);
    RecordBuffer[r] = cam_curve::RecordOfTexts(read.Document.Rows[r]);
    FillRow(i, read.Document.Rows[r]);
  }
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  if (read.Document.Title) rs.Title = *read.Document.Title;
  if (read.Document.Comment) rs.Comment = *read.Document.Comment;
  if (OptNo[0]->isChecked()) OptNo_Click(0);
  else OptNo[0]->setChecked(true);
  return true;
}

void CamCurve1::BtnTouroku_Click() {
  if (!NumberBoxesTaken(this)) return;
  if (platform().MsgBox("現データを登録してもよろしいですか？", vbOKCancel + vbExclamation, kTourokuTitle) != vbOK) return;
  const std::string path = ResolveFile(st_.StartUp.WorkPath, kCamCurveFileName);
  // The file as it is now: rows another program registered or emptied since
  // the window read it are kept, and a row changed here and there too is
  // not written over.
  const cam_curve::RegistrationPlan plan =
      cam_curve::PlanRegistration(CurveFileRead, RowTextsOfBoxes(), cam_curve::ReadCurveFileState(path));
  if (!plan.Conflicts.empty()) {
    platform().MsgBox(cam_curve::ConflictRowsText(plan.Conflicts), vbExclamation, kTourokuTitle);
    return;
  }
  // The records past the rows, which the window did not show, stay.
  if (!WriteFileAtomic(path, Utf8ToCp932(ComposeCamCurveFile(plan.Rows, plan.Rest)))) {
    platform().MsgBox("カム曲線データの登録に失敗しました．", vbCritical, kTourokuTitle);
    return;
  }
  CurvesPastRows = plan.Rest;
  for (const int row : plan.Taken) {
    TakeRow(row - 1, cam_curve::TextsOfCurve(plan.Rows[static_cast<size_t>(row - 1)]));
  }
  // What the file holds as written (a character CP932 lacks as "?"): the
  // next registration compares with it.
  CurveFileRead = cam_curve::ReadCurveFileState(path).value_or(
      cam_curve::CurveFileState{plan.Rows, kCamCurveRows, plan.Rest});
  if (!plan.Taken.empty()) platform().MsgBox(cam_curve::TakenRowsText(plan.Taken), vbInformation, kTourokuTitle);
  std::vector<KeptText> registered;
  for (const CamCurveRecord& row : plan.Rows) {
    registered.push_back({TextKind::Name, row.Name});
    registered.push_back({TextKind::Comment, row.Comment});
  }
  for (const std::string& line : SplitLines(plan.Rest.Text)) registered.push_back({TextKind::Item, line});
  SayUnheldTexts(registered, kTourokuTitle);
  // Named as every save names its file: the registration goes to the work
  // folder, which the user does not choose.
  platform().MsgBox(path + "にカム曲線データを登録しました．", vbInformation, kTourokuTitle);
}

void CamCurve1::MnuCurveOut_Click() {
  // The item follows the button: a disabled button registers nothing.
  if (BtnTouroku->isEnabled()) BtnTouroku_Click();
}

bool CamCurve1::SaveSettings() {
  StoreWindowPlace(Settings, WindowPlaceTwips(this));
  return cam_curve::SaveSettings(Settings, st_);
}

void CamCurve1::MnuEnd_Click() { documents_->End(cam_curve::kSettingsFile); }

void CamCurve1::closeEvent(QCloseEvent* e) {
  if (!closing_ && documents_->CloseQuestion()) {
    e->ignore();
    return;
  }
  Ended = true;
  e->accept();
}

void CamCurve1::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, kTutorial); }
void CamCurve1::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

// ---- undo -------------------------------------------------------------------------------------

void CamCurve1::RecordUndo(int item, const std::string& oldText, const std::string& newText, int index) {
  Undo.RecordUndo(item, index, oldText, newText);
}

void CamCurve1::UndoRedo(char direction) { Undo.UndoRedo(direction == 'U' ? 'U' : 'R'); }

void CamCurve1::InitUndo() { Undo.InitUndo(); }

void CamCurve1::BtnUndoRedo_Click(int index) { UndoRedo(index == 0 ? 'U' : 'R'); }

}  // namespace zel
