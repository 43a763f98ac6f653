// Each spring window's outputs from its worked spring calculated in it: the
// ">" assistants' labels by design basis and the value given back, a paste
// through the number filter, and the clipboard text with a comment of two
// lines and the spreadsheet made from it.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "common/workbook.h"
#include "tests/spring/kinds/window_kinds.h"
#include "tests/support/assistant_answer.h"

namespace zel::testing_kinds {
namespace {

template <typename Kind>
class SpringWindowOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    rig = std::make_unique<typename Kind::Rig>();
    ASSERT_TRUE(rig->Start());
    w = rig->w.get();
    w->show();
    Kind::TypeWorkedSpring(*rig);
    w->BtnClc_Click();
    ASSERT_EQ(w->Data.*Kind::Fields.Calculated, 1);
    rig->fake->messages.clear();
  }

  std::unique_ptr<typename Kind::Rig> rig;
  typename Kind::Window* w = nullptr;
};
TYPED_TEST_SUITE(SpringWindowOutputs, SpringWindowKinds, KindName);

TYPED_TEST(SpringWindowOutputs, AssistantsGetTheirLabelAndGiveBackThePlainValue) {
  using Kind = TypeParam;
  auto& w = *this->w;
  testing_window::AssistantShown shown;
  auto answer = [&](const std::string& outcome, double value) {
    this->rig->modal.push_back(
        [&shown, outcome, value](QDialog& d) { shown = testing_window::AnswerAssistant(d, outcome, value); });
  };
  for (const auto& c : Kind::Assistants()) {
    if (c.basis) c.basis(w);
    answer("cancel", 0);
    w.BtnGetSunpou_Click(c.button);
    EXPECT_TRUE(shown.title.starts_with(c.label)) << shown.title;
    EXPECT_EQ(shown.kind, c.kind) << c.label;
  }
  // 12.50 kept by a cancelled assistant; given back unchanged it reads 12.5,
  // a step that gives back "12.50"; another value is one step from the box's
  // value.
  QLineEdit* box = Kind::LengthBox(w);
  box->setText("12.50");
  const int steps = w.Undo.UndoCount();
  answer("cancel", 0);
  w.BtnGetSunpou_Click(Kind::LengthButton);
  EXPECT_EQ(S(box->text()), "12.50");
  answer("OK", 12.5);
  w.BtnGetSunpou_Click(Kind::LengthButton);
  EXPECT_EQ(S(box->text()), "12.5");
  ASSERT_EQ(w.Undo.UndoCount(), steps + 1);
  EXPECT_EQ(w.Undo.UndoList(steps + 1).Old, "12.50");
  answer("OK", 20);
  w.BtnGetSunpou_Click(Kind::LengthButton);
  EXPECT_EQ(S(box->text()), "20");
  ASSERT_EQ(w.Undo.UndoCount(), steps + 2);
  EXPECT_EQ(w.Undo.UndoList(steps + 2).Item, "12");
  EXPECT_EQ(w.Undo.UndoList(steps + 2).Old, "12.5");
  EXPECT_EQ(w.Undo.UndoList(steps + 2).New, "20");
}

// Ctrl+V takes a number whole, as one step; a text the number filter would
// not take whole (a thousands separator, a letter) leaves the box as it was.
TYPED_TEST(SpringWindowOutputs, PasteIsTakenWholeOrNotAtAll) {
  using Kind = TypeParam;
  auto& w = *this->w;
  QLineEdit* box = Kind::LoadBox(w);
  const std::string before = S(box->text());
  box->setFocus();
  const int steps = w.Undo.UndoCount();
  this->rig->fake->clipboard = "1,234.5x";
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(S(box->text()), before);
  EXPECT_EQ(w.Undo.UndoCount(), steps);
  this->rig->fake->clipboard = "1234.5";
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(S(box->text()), "1234.5");
  ASSERT_EQ(w.Undo.UndoCount(), steps + 1);
  EXPECT_EQ(w.Undo.UndoList(steps + 1).Old, before);
}

TYPED_TEST(SpringWindowOutputs, ClipboardTextEndsWithTheCommentLinesAndTheSpreadsheetTakesIt) {
  using Kind = TypeParam;
  auto& w = *this->w;
  ReportSettingsRecord& rs = w.St().Report.ReportSettings;
  rs.Title = "試作1";
  rs.Comment = "一行目\r\n二行目";
  rs.FileFlag = 0;
  rs.DateFlag = 0;
  w.BtnClipCopy_Click();
  const std::string text = this->rig->fake->clipboard;
  EXPECT_TRUE(text.starts_with(std::string("ばねの種類\t") + Kind::Facts.Caption + "\r\n出力タイトル\t試作1\r\n"))
      << text;
  const SpringResults& r = w.Results();
  ASSERT_GT(r.CommentCount, 0);
  EXPECT_NE(text.find("\r\n" + r.ResultItem[2] + "\t" + r.ResultValue[2] + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n" + r.CommentText[1] + "\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("出力コメント\t一行目\r\n二行目\r\n")) << text;
  // Three heading lines, rows 2 on, the comments, the comment's two lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + (r.ResultRows - 1) + r.CommentCount + 2);
  this->rig->fake->clipboard.clear();
  w.BtnExcelOut_Click();
  EXPECT_EQ(this->rig->fake->clipboard, text);
  EXPECT_EQ(ReadFileBytes(w.St().StartUp.WorkPath + kWorkbookFileName).value_or("").substr(0, 2), "PK");
}

}  // namespace
}  // namespace zel::testing_kinds
