// Makes the sample data files of data/Sample/ that the tutorials work from,
// with the programs' own windows: each design below is typed into a fresh
// window through its controls, calculated, given its report title and
// comment, and saved with the window's own save command. Run by hand after
// a change of a design or of a data file's layout:
//
//   cmake --build build --target make_samples
//   QT_QPA_PLATFORM=offscreen build/docs/make_samples data/Sample/
//
// The dimensions and loads are example values chosen for the tutorials, not
// data of a standard.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "belt/app/belt1.h"
#include "chain/app/chain1.h"
#include "common/files.h"
#include "common/ui/flex_grid.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "gd2/app/gd2_sele.h"
#include "gd2/app/gd2_window.h"
#include "linkage/app/link.h"
#include "power/app/power1.h"
#include "spring/compression/app/bane1.h"
#include "spring/tension/app/zevo2.h"
#include "spring/torsion/app/bane3.h"
#include "window_rig/sample_folder_main.h"
#include "window_rig/shipped_data.h"

using namespace zel;
using namespace zel::tutorials;

namespace {

struct SampleDesign {
  std::string file;
  std::string program;
  std::string title;
  std::string comment;  // lines joined by CR LF
  std::function<void(QWidget&, ProgramFolder&)> type;
  // What is undone before the save, when the file is to hold the design
  // before its last step.
  std::function<void(QWidget&)> beforeSave = nullptr;
};

void Put(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }

// The springs share their frame: the unit system and the material row.
// The unit system and the material of the row whose symbol is `material`.
void SpringBasics(SpringWindow& w, int unitMode, const std::string& material) {
  w.OptTanni[static_cast<size_t>(unitMode)]->setChecked(true);
  int row = 1;
  while (row < w.GridZai->Rows() && w.GridZai->TextMatrix(row, 1) != material) ++row;
  if (row == w.GridZai->Rows()) {
    std::fprintf(stderr, "make_samples: no material %s in the table\n", material.c_str());
    std::exit(1);
  }
  w.GridZai->SetRow(row);
  w.GridZai_RowColChange();
}

// The belt kind of this name in the list (which shows the names in full
// width), or -1.
int BeltKind(Belt1& w, const char* name) {
  for (int i = 0; i < w.Belt1Cmb->count(); ++i) {
    if (w.Belt1Cmb->itemText(i).normalized(QString::NormalizationForm_KC) == QString::fromUtf8(name)) return i;
  }
  return -1;
}

// A pulley row typed and committed as Enter commits it: centre, then the
// teeth (toothed kinds) or the outer diameter (flat belt, back pulleys).
void BeltRow(Belt1& w, int r, const char* x, const char* y, const char* teeth, const char* diameter = "") {
  Put(w.XTxt[r], x);
  w.CommitPulleyX(r);
  Put(w.YTxt[r], y);
  w.CommitPulleyY(r);
  if (*teeth) {
    Put(w.HTxt[r], teeth);
    w.CommitTeeth(r);
  }
  if (*diameter) {
    Put(w.PTxt[r], diameter);
    w.CommitPulleyOD(r);
  }
}

// A part of the GD² body: the shape's tab, name, dimensions L1.., material
// row and count (negative for a cut-out).
struct Gd2Part {
  int tab;
  const char* name;
  std::vector<const char*> L;
  int material;
  const char* count;
};

void Gd2Parts(gd2::GD2& w, const std::vector<Gd2Part>& parts) {
  int row = 0;
  for (const Gd2Part& p : parts) {
    w.ShowPartDialog = [p](gd2::GD2_Sele& d) {
      d.Tab1->setCurrentIndex(p.tab);
      d.TxtMeisho->setText(QString::fromUtf8(p.name));
      for (size_t i = 0; i < p.L.size(); ++i) d.TxtL[i]->setText(QString::fromUtf8(p.L[i]));
      d.ComboZai->setCurrentIndex(p.material);
      d.TxtKosuu->setText(QString::fromUtf8(p.count));
      d.BtnOK_Click();
    };
    w.BtnSelect_Click(row++);
  }
  w.ShowPartDialog = nullptr;
}

std::vector<SampleDesign> Designs() {
  return {
      {"引張ばね_例.Z8S2", "Zel8_Zevo2", "レバー戻し用 引張ばね",
       "外径12mm、取付長さ60mmで24N、使用時長さ75mmで40N。\r\n線径は許容応力の64%以下となる最小の線径を探す。",
       [](QWidget& widget, ProgramFolder&) {
         auto& w = static_cast<Zevo2&>(widget);
         SpringBasics(w, 0, "SWP-A");
         w.OptLoad[0]->setChecked(true);
         w.OptDia[1]->setChecked(true);
         w.OptStress[0]->setChecked(true);
         w.OptBaneK[0]->setChecked(true);
         w.OptHook[0]->setChecked(true);
         Put(w.TxtDia, "12");
         Put(w.TxtStress, "64");
         Put(w.TxtBaneK, "24");
         Put(w.TxtSetLen, "60");
         Put(w.TxtLoad, "40");
         Put(w.TxtLoadLen, "75");
       }},
      {"圧縮ばね_例.Z8S1", "Zel8_Bane1", "押さえ用 圧縮ばね",
       "外径20mm、取付長さ40mmで100N、最大荷重200Nで長さ30mm。\r\n座巻各1巻、両端研削。",
       [](QWidget& widget, ProgramFolder&) {
         auto& w = static_cast<Bane1&>(widget);
         SpringBasics(w, 0, "SWP-B");
         w.OptLoad[0]->setChecked(true);
         w.OptDia[1]->setChecked(true);
         w.OptStress[0]->setChecked(true);
         w.OptBaneK[0]->setChecked(true);
         w.OptZaken[0]->setChecked(true);
         w.ChkYuko->setChecked(true);
         Put(w.TxtDia, "20");
         Put(w.TxtStress, "64");
         Put(w.TxtBaneK, "100");
         Put(w.TxtSetLen, "40");
         Put(w.TxtLoad, "200");
         Put(w.TxtLoadLen, "30");
         Put(w.TxtZamaki, "1");
       }},
      {"ねじりばね_例.Z8S3", "Zel8_Bane3", "ふた戻し用 ねじりばね",
       "内径10mm、腕の長さ25mmと30mm、自由角度180°から90°ねじって300N・mm。",
       [](QWidget& widget, ProgramFolder&) {
         auto& w = static_cast<Bane3&>(widget);
         SpringBasics(w, 0, "SWP-A");
         w.OptDia[0]->setChecked(true);
         w.OptStress[0]->setChecked(true);
         w.OptBaneK[0]->setChecked(true);
         Put(w.TxtDia, "10");
         Put(w.TxtStress, "45");
         Put(w.TxtBaneK, "300");
         Put(w.TxtFreeAng, "180");
         Put(w.TxtMaxAng, "90");
         Put(w.TxtArmL1, "25");
         Put(w.TxtArmL2, "30");
       }},
      {"ローラーチェーン_例.Z8CH", "Zel8_Chain", "コンベヤ駆動 ローラーチェーン",
       "減速機出力軸 2.2kW・200rpm から従動軸へ、速比2。\r\n軸間500mm、従動軸のX方向移動で張る。",
       [](QWidget& widget, ProgramFolder&) {
         auto& w = static_cast<Chain1&>(widget);
         w.ComboKikai->setCurrentIndex(0);
         w.ComboJoken->setCurrentIndex(1);
         Put(w.TxtPower, "2.2");
         Put(w.txtNrpm, "200");
         w.ComboT1->setCurrentIndex(w.ComboT1->findText(" 19"));
         w.ComboRetu->setCurrentIndex(0);
         Put(w.TxtSRMin, "7");
         // The chain the window recommends: the smallest whose safety
         // factor is above the minimum.
         w.ComboYobi->setCurrentIndex(w.ComboYobi->findText(w.LblYobi->text().trimmed()));
         w.ComboT2->setCurrentIndex(w.ComboT2->findText(" 38"));
         Put(w.TxtX2, "500");
         Put(w.TxtY2, "0");
         // One link added: an even number of links, no offset link.
         w.ComboKomaA->setCurrentIndex(1);
         w.ComboTension->setCurrentIndex(0);
         w.BtnTension_Click();
       },
       // Saved before the tensioning, 500 mm apart: a read tensions again.
       [](QWidget& widget) { static_cast<Chain1&>(widget).BtnKaijo_Click(); }},
      {"歯付きベルト_交差_例.Z8BL", "Zel8_Belt", "逆回転伝動 両歯付きベルト",
       "駆動プーリー30歯から2軸を駆動し、プーリー3を逆転させる。\r\nプーリー2と3の間でベルトが交差する。",
       [](QWidget& widget, ProgramFolder&) {
         auto& w = static_cast<Belt1&>(widget);
         w.Belt1Cmb->setCurrentIndex(BeltKind(w, "HTD 5M"));
         BeltRow(w, 0, "0", "0", "30");
         BeltRow(w, 1, "240", "0", "24");
         BeltRow(w, 2, "240", "-150", "24");
         w.CombRot[1]->setCurrentIndex(2);
       }},
      {"平ベルト_例.Z8BL", "Zel8_Belt", "ファン駆動 平ベルト",
       "電動機側プーリー外径150mm、ファン側300mm、軸間600mm。\r\nベルト厚さ3mm。",
       [](QWidget& widget, ProgramFolder&) {
         auto& w = static_cast<Belt1&>(widget);
         w.Belt1Cmb->setCurrentIndex(BeltKind(w, "平ベルト"));
         Put(w.WTxt, "3");
         w.WTxt_LostFocus();
         BeltRow(w, 0, "0", "0", "", "150");
         BeltRow(w, 1, "600", "0", "", "300");
       }},
      {"GD2_コンベヤドラム_例.Z8GD", "Zel8_GD2", "ベルトコンベヤ駆動ドラム",
       "外径200mm・長さ500mmの鋼板巻きドラムに両端の鏡板と軸。\r\n軸の中央部はドラム内にあるが中実として数える。",
       [](QWidget& widget, ProgramFolder&) {
         auto& w = static_cast<gd2::GD2&>(widget);
         w.TxtTitle->setText(QString::fromUtf8("駆動ドラム一式"));
         Gd2Parts(w, {{2, "ドラム胴", {"200", "184", "500", "0"}, 0, "1"},
                      {2, "鏡板", {"184", "40", "12", "0"}, 0, "2"},
                      {0, "軸", {"40", "800", "0"}, 0, "1"},
                      {4, "キー溝", {"12", "5", "60", "17.5"}, 0, "-1"}});
       }},
      {"軸動力_コンベヤ_例.Z8PW", "Zel8_Power", "ベルトコンベヤの駆動動力",
       "電動機1450rpm、減速比1/36.25でドラム40rpm、ベルト速度0.419m/s。\r\n起動1.5秒、制動1秒、インバータで1740rpmへ1秒で増速する。",
       [](QWidget& widget, ProgramFolder&) {
         auto& w = static_cast<power::Power1&>(widget);
         w.OptGD2[0]->click();
         w.OptSeigyo[1]->click();
         w.TxtTitle->setText(QString::fromUtf8("ベルトコンベヤ駆動"));
         struct Row {
           int r;
           const char *name, *speed, *gd2, *load;
         };
         const Row rows[] = {{0, "電動機", "1450", "0.012", "0"},
                             {1, "駆動ドラム軸", "40", "0.79", "0"},
                             {9, "搬送物とベルト", "0.419", "250", "25"}};
         for (const Row& row : rows) {
           const size_t r = static_cast<size_t>(row.r);
           w.TxtName[r]->setText(QString::fromUtf8(row.name));
           Put(w.TxtNrpm[r], row.speed);
           Put(w.TxtGD2[r], row.gd2);
           Put(w.TxtFuka[r], row.load);
         }
         Put(w.TxtSeigyo[0], "1.5");
         Put(w.TxtSeigyo[1], "1");
         Put(w.TxtSeigyo[2], "1");
         Put(w.TxtSeigyo[3], "1740");
       }},
      {"四節リンク_例.Z8LK", "Zel8_Link", "てこクランク機構の揺動範囲",
       "四節リンク_例.dxf を取り込み、クランクを10°ずつ1回転させる。",
       [](QWidget& widget, ProgramFolder& folder) {
         auto& w = static_cast<linkage::Link&>(widget);
         folder.fake->fileAnswers.push_back(testing_paths::ShippedData("Sample/四節リンク_例.dxf"));
         w.BtnDXFIN_Click();
         // The file names the drawing it came from, not the folder it lay
         // in here.
         w.Model.ShapeDxfFolder.clear();
         // The paths of the crank pin and of the coupler's far joint.
         w.chkTrace[2]->setChecked(true);
         w.chkTrace[3]->setChecked(true);
         w.Tab1->setCurrentIndex(3);
         w.txtDrvTitle->setText(QString::fromUtf8("クランク1回転"));
         Put(w.txtDrvSS[0], "1");
         Put(w.txtDrvES[0], "36");
         w.cmbDrvKind[0]->setCurrentIndex(2);
         Put(w.txtDrvN1[0], "1");
         Put(w.txtDrvN2[0], "3");
         Put(w.txtDrvVL[0], "10");
         w.optJikko[0]->setChecked(true);
         // A step of 0.2 s, one turn in 7.2 s: speeds of a few ten mm/s,
         // whose vectors show at the linkage's own size.
         Put(w.txtStepTime, "0.2");
       }},
  };
}

bool Make(const SampleDesign& design, const std::string& folder) {
  const ProgramEntry& entry = *FindProgram(design.program);
  ProgramFolder scratch;
  std::unique_ptr<QWidget> w = OpenWindow(entry, scratch);
  if (!w) {
    std::fprintf(stderr, "%s: %s does not open\n", design.file.c_str(), design.program.c_str());
    for (const auto& m : scratch.fake->messages) std::fprintf(stderr, "  message \"%s\"\n", m.prompt.c_str());
    return false;
  }
  design.type(*w, scratch);
  Calculate(entry, *w);
  for (const auto& m : scratch.fake->messages) std::fprintf(stderr, "%s: message \"%s\"\n", design.file.c_str(), m.prompt.c_str());
  if (!scratch.fake->messages.empty() || !OutputsOffered(*w)) {
    std::fprintf(stderr, "%s: the design does not calculate\n", design.file.c_str());
    return false;
  }
  if (design.beforeSave) design.beforeSave(*w);
  scratch.st.Report.ReportSettings.Title = design.title;
  scratch.st.Report.ReportSettings.Comment = design.comment;
  const std::string path = folder + design.file;
  std::filesystem::remove(path);
  scratch.fake->fileAnswers.push_back(path);
  if (QAction* save = MenuItem(*w, "現データを保存(&S)")) save->trigger();
  if (!FileExists(path)) {
    std::fprintf(stderr, "%s: not saved\n", design.file.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return testing_samples::SampleFolderMain(argc, argv, [](const std::string& folder) {
    int failed = 0;
    for (const SampleDesign& design : Designs()) {
      if (!Make(design, folder)) ++failed;
    }
    return failed == 0;
  });
}
