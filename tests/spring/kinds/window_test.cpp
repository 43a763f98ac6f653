// Each spring window's start and pages: the reference figure of the input
// tabs, every caption whole, a missing material table or one of another
// layout ending the program, a wire list of another layout named, and a
// command-line file of another kind passed over.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/spring/common/cut_spring_captions.h"
#include "tests/spring/common/reference_figure_check.h"
#include "frame/ui/memory_frame.h"
#include "tests/spring/common/switch_clicks.h"
#include "tests/spring/kinds/window_kinds.h"
#include "tests/support/click_and_type.h"

namespace zel::testing_kinds {
namespace {

template <typename Kind>
class SpringWindowPages : public ::testing::Test {};

// The outputs the window's menu offers.
template <typename Window>
std::vector<std::string> OfferedOutputs(Window& w) {
  std::vector<std::string> on;
  const std::pair<const char*, QAction*> items[] = {
      {"印刷", w.MnuPrintOut}, {"PDF", w.MnuPdfOut},   {"DXF", w.MnuDxfOut},  {"BMP", w.MnuBmpOut},
      {"CSV", w.MnuCsvOut},    {"HTML", w.MnuHtmlOut}, {"CAD", w.MnuCadOut}, {"EXL", w.MnuExcelOut}};
  for (const auto& [name, item] : items) {
    if (item && item->isEnabled()) on.push_back(name);
  }
  return on;
}
TYPED_TEST_SUITE(SpringWindowPages, SpringWindowKinds, KindName);

// The input tabs show the figure of the dimensions the boxes hold.
TYPED_TEST(SpringWindowPages, InputTabsShowTheReferenceFigure) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start({testing_window::Choose(0)}));
  const QStringList shown = testing_window::InputTabsFigureProblems(*rig.w);
  EXPECT_TRUE(shown.isEmpty()) << shown.join(" / ").toStdString();
  RecordingCanvas pic;
  Kind::DrawReferenceFigure(pic);
  std::vector<const char*> labels;
  for (const char* label : Kind::Shown.FigureLabels) {
    if (label) labels.push_back(label);
  }
  const QStringList problems = testing_window::ReferenceFigureProblems(pic, labels);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(" / ").toStdString();
}

// The picture options redraw the spring picture behind another page: the
// heading stays the one of the picture shown, and is the spring's again on
// the results page.
TYPED_TEST(SpringWindowPages, APictureOptionBehindAnotherPageLeavesItsHeading) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start({testing_window::Choose(0)}));
  auto& w = *rig.w;
  Kind::TypeWorkedSpring(rig);
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  testing_window::Click(w.BtnClc);
  ASSERT_EQ(w.Tab1->currentIndex(), 3);
  const struct {
    int tab;
    const char* heading;
  } pages[] = {{0, "ばね材の線径と最大許容応力"}, {1, "データ入力参考図"}, {2, "データ入力参考図"}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.tab);
    QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(page.tab).center());
    ASSERT_EQ(w.Tab1->currentIndex(), page.tab);
    for (QWidget* option : {static_cast<QWidget*>(w.OptRot[1]), static_cast<QWidget*>(w.OptRot[0]),
                            static_cast<QWidget*>(w.OptLen.back()), static_cast<QWidget*>(w.ChkRot)}) {
      testing_window::Click(option);
      EXPECT_EQ(S(w.LblImage->text()), std::string(page.heading));
    }
  }
  QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(3).center());
  EXPECT_EQ(S(w.LblImage->text()), std::string("ばねイメージ"));
}

// A start offers no output, by button or menu, until a calculation gives
// results, whichever way it began: from zero, or continuing the last run;
// the layer dialog cancelled leaves it so.
TYPED_TEST(SpringWindowPages, NoOutputIsOfferedBeforeACalculation) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start({testing_window::Choose(0)}));
  auto offered = [](typename Kind::Window& w) { return OfferedOutputs(w); };
  EXPECT_EQ(offered(*rig.w), std::vector<std::string>{});
  rig.modal = {testing_window::CancelDialog()};
  rig.w->MnuLayerConfig_Click();
  EXPECT_EQ(offered(*rig.w), std::vector<std::string>{});
  Kind::TypeWorkedSpring(rig);
  rig.w->BtnClc_Click();
  EXPECT_EQ(offered(*rig.w), (std::vector<std::string>{"印刷", "PDF", "DXF", "BMP", "CSV", "HTML", "EXL"}));

  rig.fake->msgAnswers = {vbNo};  // ended without saving the data
  rig.w->MnuEnd_Click();
  rig.w.reset();
  rig.st = ProgramState();
  ASSERT_TRUE(rig.Start({testing_window::Choose(1)}));
  EXPECT_EQ(offered(*rig.w), std::vector<std::string>{});
}

// A memory slot read whose calculation is refused offers none of the
// outputs of the spring calculated before it.
TYPED_TEST(SpringWindowPages, ASlotReadTheCalculationRefusesOffersNoOutput) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start({testing_window::Choose(0)}));
  auto& w = *rig.w;
  MemoryFrame& m = *w.FrmMemory;
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  testing_window::Click(m.BtnClcMemoNo[1]);  // new data stored
  Kind::TypeWorkedSpring(rig);
  testing_window::Click(w.BtnClc);
  ASSERT_FALSE(OfferedOutputs(w).empty());
  testing_window::Click(m.OptClcMemoMode[0]);
  rig.fake->messages.clear();
  testing_window::Click(m.BtnClcMemoNo[1]);
  ASSERT_FALSE(rig.fake->messages.empty());  // the calculation's refusal
  EXPECT_EQ(rig.fake->messages[0].title, "データチェック");
  EXPECT_EQ(OfferedOutputs(w), std::vector<std::string>{});
  EXPECT_FALSE(w.BtnPreView->isEnabled());
}

// A tick that changes what the calculation takes (the wire list, which may
// put another size into the wire box; the compression spring's half turns)
// withdraws the outputs of the spring calculated before it.
TYPED_TEST(SpringWindowPages, ATickThatChangesTheInputsOffersNoOutput) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start({testing_window::Choose(0)}));
  auto& w = *rig.w;
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  Kind::TypeWorkedSpring(rig);
  testing_window::ClickOnPage(w.BtnClc);
  testing_window::ClickOnPage(w.OptStress[2]);  // the wire calculated, no list size
  std::vector<QCheckBox*> ticks = {w.ChkSenkei};
  if constexpr (requires { w.ChkYuko; }) ticks.push_back(w.ChkYuko);
  for (QCheckBox* tick : ticks) {
    testing_window::ClickOnPage(w.BtnClc);
    ASSERT_FALSE(OfferedOutputs(w).empty()) << tick->text().toStdString();
    testing_window::ClickOnPage(tick);
    EXPECT_EQ(OfferedOutputs(w), std::vector<std::string>{}) << tick->text().toStdString();
  }
}

// Every caption of the pages is whole.
TYPED_TEST(SpringWindowPages, CaptionsFitTheirLabels) {
  typename TypeParam::Rig rig;
  ASSERT_TRUE(rig.Start());
  const QStringList cut = testing_window::CutSpringCaptions(*rig.w);
  EXPECT_TRUE(cut.isEmpty()) << cut.join(" / ").toStdString();
}

TYPED_TEST(SpringWindowPages, MissingMaterialTableEndsTheProgram) {
  using Kind = TypeParam;
  typename Kind::Rig rig(false);
  EXPECT_FALSE(rig.Start());
  EXPECT_TRUE(rig.w->Ended);
  EXPECT_EQ(rig.startUpShown, 0);
  EXPECT_FALSE(rig.w->isVisible());
  const auto m = rig.fake->LastMessage();
  EXPECT_EQ(m.prompt, std::string("材料ファイル（") + Kind::Shown.MaterialFile + "）が見つかりません．");
  EXPECT_EQ(m.title, "材料ファイルチェック");
  EXPECT_EQ(m.style, static_cast<int>(vbCritical));
}

// A shipped table of another kind put where the table belongs.
void PutShippedAs(testing_window::WindowRig& rig, const char* shipped, const char* as) {
  std::filesystem::copy_file(testing_paths::ShippedData(std::string("Default/") + shipped), rig.app + as,
                             std::filesystem::copy_options::overwrite_existing);
}

// A material table of another layout gives no material: the program ends
// as without a table, naming the file it could not use.
TYPED_TEST(SpringWindowPages, AMaterialTableOfAnotherLayoutEndsTheProgramNamingIt) {
  using Kind = TypeParam;
  for (const char* other : {"CHAIN.CSV", "MAT_GEAR.CSV"}) {
    SCOPED_TRACE(other);
    typename Kind::Rig rig(false);
    PutShippedAs(rig, other, Kind::Shown.MaterialFile);
    EXPECT_FALSE(rig.Start());
    EXPECT_TRUE(rig.w->Ended);
    EXPECT_EQ(rig.startUpShown, 0);
    EXPECT_FALSE(rig.w->isVisible());
    ASSERT_EQ(rig.fake->messages.size(), 1u);
    const auto m = rig.fake->LastMessage();
    EXPECT_EQ(m.prompt, std::string("材料ファイル（") + Kind::Shown.MaterialFile + "）に材料がありません．");
    EXPECT_EQ(m.title, "材料ファイルチェック");
    EXPECT_EQ(m.style, static_cast<int>(vbCritical));
  }
}

// The tensioner table as the wire list: "13T" and "30φ" are no diameters.
// The program goes on without a list, as when it is missing, and says which
// file it could not use.
TYPED_TEST(SpringWindowPages, AWireListOfAnotherLayoutIsNamedAndLeftEmpty) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  PutShippedAs(rig, "CHAIN_T.CSV", "Senkei_Bane.CSV");
  ASSERT_TRUE(rig.Start({testing_window::Choose(0)}));
  EXPECT_EQ(rig.w->Data.Wires.WireCount, 0);
  EXPECT_TRUE(rig.MessageShown("線径ファイル（Senkei_Bane.CSV）に線径がありません．"));
  EXPECT_EQ(rig.fake->messages.front().style, static_cast<int>(vbExclamation));
  EXPECT_EQ(rig.startUpShown, 1);
}

// A previous version's file on the command line is not opened: the start-up
// dialog follows.
TYPED_TEST(SpringWindowPages, ACommandLineFileOfAnotherKindIsIgnored) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  const std::string path = rig.app + "x." + Kind::Facts.PreviousExt;
  rig.WriteText(path, "x\r\n");
  ASSERT_TRUE(rig.Start({testing_window::Choose(0)}, "\"" + path + "\""));
  EXPECT_EQ(rig.startUpShown, 1);
  EXPECT_TRUE(rig.st.Report.ReportSettings.OutFileName.empty());
}

}  // namespace
}  // namespace zel::testing_kinds
