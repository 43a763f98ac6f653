// Each spring window's start and pages: the reference figure of the input
// tabs, every caption whole, a missing material table ending the program,
// and a command-line file of another kind passed over.
#include <gtest/gtest.h>

#include <vector>

#include "tests/spring/common/cut_spring_captions.h"
#include "tests/spring/common/reference_figure_check.h"
#include "tests/spring/kinds/window_kinds.h"

namespace zel::testing_kinds {
namespace {

template <typename Kind>
class SpringWindowPages : public ::testing::Test {};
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
