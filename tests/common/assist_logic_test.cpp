// The assistant's rules without a window: arithmetic entry, rounding, step
// buttons, title, torque from power and speed, the cancelling torque and
// what the ">" buttons hand over and take back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/format.h"
#include "common/input_assist.h"
#include "platform/fake_platform.h"

using namespace zel;

namespace {

struct SplitCase {
  const char* text;
  bool hasOperator;
  const char* left;
  const char* right;
};

TEST(SplitAtOperator, FindsTheOneOperatorAndTreatsALeadingMinusAsSign) {
  const SplitCase cases[] = {
      {"12+3", true, "12+", "3"},
      {"-5*2", true, "-5*", "2"},
      {"3-5", true, "3-", "5"},
      {"-3-2", true, "-3-", "2"},
      {"7/2", true, "7/", "2"},
      {"12+", true, "12+", ""},
      // A "-" behind another operator moves the cut one character on.
      {"5*-2", true, "5*-", "2"},
      {"12", false, "", ""},
      {"-5", false, "", ""},
      {"-", false, "", ""},
      {"", false, "", ""},
      // Characters, not bytes: a pasted Japanese text is cut between them.
      {"あ-1", true, "あ-", "1"},
      {"１２*あ", true, "１２*", "あ"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto split = SplitAtOperator(c.text);
    ASSERT_EQ(split.has_value(), c.hasOperator);
    if (split) {
      EXPECT_EQ(split->left, c.left);
      EXPECT_EQ(split->right, c.right);
    }
  }
}

struct EnterCase {
  const char* text;
  int minusOK;
  int roundIndex;
  const char* shown;
  double assistValue;
  int beeps;
};

TEST(ArithmeticEntry, EnterEvaluatesOrFallsBackToTheLeftOperand) {
  const EnterCase cases[] = {
      {"12+3", 0, 2, "15", 15, 0},
      {"-5*2", -1, 2, "-10", -10, 0},
      {"-3-2", -1, 2, "-5", -5, 0},
      {"3-5", 0, 2, "3-", 3, 0},   // negative result refused
      {"3-5", -1, 2, "-2", -2, 0},
      {"7/2", 0, 0, "3.5", 3.5, 0},
      {"2/3", 0, 2, "0.667", 2.0 / 3.0, 0},
      {"2/3", 0, 6, "0.6666667", 2.0 / 3.0, 0},
      {"12+", 0, 2, "12+", 12, 0},  // nothing after the operator
      {"5*-2", -1, 2, "3", 3, 0},   // the later operator's result counts
      // A division by zero or an overflow is refused like a negative result,
      // with a beep, and the program goes on.
      {"7/0", -1, 2, "7/", 7, 1},
      {"0/0", -1, 2, "0/", 0, 1},
      {"-7/0", -1, 2, "-7/", -7, 1},
      {"1E300*1E300", -1, 2, "1E300*", 1e300, 1},
  };
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.text);
    ScopedFakePlatform fake;
    double assistValue = -99;
    double keyLimit = 1e7;
    const ArithmeticKey result = ArithmeticEntry(kKeyEnter, c.text, assistValue, c.minusOK, c.roundIndex, keyLimit);
    EXPECT_EQ(result.key, 0);
    ASSERT_TRUE(result.text.has_value());
    EXPECT_EQ(*result.text, c.shown);
    EXPECT_TRUE(result.caretToEnd);
    EXPECT_DOUBLE_EQ(assistValue, c.assistValue);
    EXPECT_EQ(fake->beeps, c.beeps);
  }
}

struct KeyCase {
  int key;
  const char* text;
  int minusOK;
  int passed;  // the key that reaches the box, 0 when dropped
  int beeps;
};

TEST(ArithmeticEntry, KeysBeforeAndAfterTheOperator) {
  const KeyCase cases[] = {
      {'+', "12", 0, '+', 0},
      {'-', "12", 0, '-', 0},
      {'*', "", 0, '*', 0},
      {'5', "12", 0, '5', 0},
      {'.', "12", 0, '.', 0},
      {'.', "1.2", 0, 0, 1},    // a second point
      {'a', "12", 0, 0, 1},
      {kKeyEnter, "12", 0, 0, 1},  // Enter without an operator is a refused key
      {kKeyBack, "12", 0, kKeyBack, 0},
      {'5', "-", -1, '5', 0},
      {'5', "20000000", 0, 0, 1},  // above the key limit only backspace passes
      // With an operator: a second one is dropped without a beep, the others
      // are checked against the right operand only.
      {'-', "12+", 0, 0, 0},
      {'/', "12+3", -1, 0, 0},
      {'.', "1.5+2", 0, '.', 0},
      {'.', "1.5+2.", 0, 0, 1},
      {'7', "20000000+", 0, '7', 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key));
    ScopedFakePlatform fake;
    double assistValue = 1;
    double keyLimit = 1e7;
    const ArithmeticKey result = ArithmeticEntry(c.key, c.text, assistValue, c.minusOK, 2, keyLimit);
    EXPECT_EQ(result.key, c.passed);
    EXPECT_FALSE(result.text.has_value());
    EXPECT_EQ(fake->beeps, c.beeps);
    EXPECT_EQ(assistValue, 1);
  }
}

TEST(ArithmeticEntry, CopyAndPasteGoThroughTheClipboard) {
  ScopedFakePlatform fake;
  double assistValue = 0;
  double keyLimit = 1e7;
  ArithmeticKey copy = ArithmeticEntry(kKeyCtrlC, "12+3", assistValue, 0, 2, keyLimit);
  EXPECT_EQ(copy.key, 0);
  EXPECT_FALSE(copy.text.has_value());
  EXPECT_EQ(fake->clipboard, "12+3");
  // A pasted text replaces the box's when the key rules take all of it typed
  // into the empty box (blanks and line ends around it aside): digits, one
  // point, one operator. Any other text leaves the box as it was, with the
  // refused key's beep: "1,5" never becomes 15, an empty clipboard or a
  // copied empty cell never empties the box.
  struct Case {
    const char* clipboard;
    int minusOK;
    const char* text;
  };
  const Case cases[] = {{"12+3", 0, "12+3"},      {"-2.5", -1, "-2.5"},      {"-2.5", 0, "-2.5"},
                        {" 12.5\r\n", 0, "12.5"}, {"1,5", 0, "<none>"},     {"abc", 0, "<none>"},
                        {"1e308", 0, "<none>"},   {"1.2.3*4/5", 0, "<none>"}, {"12\r\n+3", 0, "<none>"},
                        {"１２", 0, "<none>"},      {"", 0, "<none>"},         {" \r\n", -1, "<none>"}};
  for (const Case& c : cases) {
    fake->clipboard = c.clipboard;
    const int beeps = fake->beeps;
    const ArithmeticKey paste = ArithmeticEntry(kKeyCtrlV, "7", assistValue, c.minusOK, 2, keyLimit);
    EXPECT_EQ(paste.key, 0) << c.clipboard;
    EXPECT_EQ(paste.text.value_or("<none>"), c.text) << c.clipboard;
    EXPECT_LE(fake->beeps - beeps, 1) << c.clipboard;
  }
}

TEST(EvaluatePending, OnlyWhenAnOperatorStands) {
  ScopedFakePlatform fake;
  double v = 4;
  EXPECT_FALSE(EvaluatePending("12", v, 0, 2).has_value());
  EXPECT_EQ(v, 4);
  EXPECT_EQ(EvaluatePending("12*2", v, 0, 2).value_or(""), "24");
  EXPECT_EQ(v, 24);
  EXPECT_EQ(fake->beeps, 0);
}

TEST(AssistRules, TitleStepsAndRounding) {
  EXPECT_EQ(AssistTitle("軸外径", 50, 0), "軸外径 入力アシスタント (元の値= 50 )　マイナス不可");
  EXPECT_EQ(AssistTitle("Ｘ座標", -0.5, -1), "Ｘ座標 入力アシスタント (元の値=-.5 )");
  EXPECT_EQ(AssistTitle("分布荷重(N/mm)", 0.25, -1), "分布荷重(N/mm) 入力アシスタント (元の値= .25 )");

  EXPECT_EQ(StepValueText("10", 0, true).value_or(""), "1010");
  EXPECT_EQ(StepValueText("10", 2, false).value_or(""), "0");
  EXPECT_EQ(StepValueText("0.3", 4, false).value_or(""), ".2");  // no binary noise
  EXPECT_EQ(StepValueText("1", 5, true).value_or(""), "1.01");
  EXPECT_EQ(StepValueText("abc", 3, true).value_or(""), "1");
  EXPECT_FALSE(StepValueText("1E309", 0, true).has_value());

  const std::array<const char*, kRoundChoices> twoThirds{"0.7",      "0.67",      "0.667",    "0.6667",
                                                         "0.66667", "0.666667", "0.6666667"};
  for (int i = 0; i < kRoundChoices; ++i) {
    double v = 2.0 / 3.0;
    EXPECT_EQ(RoundedText(v, i), twoThirds[static_cast<size_t>(i)]) << i;
  }
  double small = 5e-9;
  EXPECT_EQ(RoundedText(small, 2), "0");
  EXPECT_EQ(small, 0);
  double whole = 12.0;
  EXPECT_EQ(RoundedText(whole, 3), "12");
  double nan = std::nan("");
  EXPECT_EQ(RoundedText(nan, 2), "0");
}

TEST(TorqueFromPower, PowerAndSpeedGiveTheTorqueInTheCaptionsUnit) {
  const auto si = TorqueFromPower("0.75", "1500", "(N･mm)");
  ASSERT_TRUE(si.has_value());
  EXPECT_NEAR(*si, 4774.6483, 1e-4);
  const auto kgf = TorqueFromPower("0.75", "1500", "(kgf･mm)");
  ASSERT_TRUE(kgf.has_value());
  EXPECT_NEAR(*kgf, 486.8786, 1e-4);
  double shown = *si;
  EXPECT_EQ(RoundedText(shown, 7), FormatTrimValue(*si, 8));
  EXPECT_FALSE(TorqueFromPower("0.75", "0", "(N･mm)").has_value());
  EXPECT_FALSE(TorqueFromPower("0.75", "", "(N･mm)").has_value());
  EXPECT_FALSE(TorqueFromPower("1E308", "1E-300", "(N･mm)").has_value());
  EXPECT_EQ(TorqueFromPower("", "1500", "(N･mm)").value_or(-1), 0);
}

TEST(CancellingTorque, SumsTheOtherNodesAndRoundsToEightDecimals) {
  const std::array<double, 4> three{0, 100, -30, 50};
  EXPECT_DOUBLE_EQ(CancellingTorque(three, 3, 3), -70);
  EXPECT_DOUBLE_EQ(CancellingTorque(three, 3, 1), -20);
  EXPECT_DOUBLE_EQ(CancellingTorque(three, 3, 0), -120);  // no row edited
  EXPECT_DOUBLE_EQ(CancellingTorque(three, 2, 3), -70);   // nodes past the count do not count
  const std::array<double, 4> thirds{0, 1.0 / 3.0, 1.0 / 3.0, 5};
  EXPECT_DOUBLE_EQ(CancellingTorque(thirds, 3, 3), -0.66666667);
  const std::array<double, 3> minusThird{0, -1.0 / 3.0, 7};
  EXPECT_DOUBLE_EQ(CancellingTorque(minusThird, 2, 2), 0.33333333);
}

TEST(AssistButtons, HandOverAndTakeBack) {
  InputAssistState st;
  st.SunLabel = "stale";
  EXPECT_EQ(HandOverToAssistant(st, {AssistantKind::Length, "軸内径", 0.5, 0}), ".5");
  EXPECT_EQ(st.SunLabel, "軸内径");
  EXPECT_EQ(st.SunValue, 0.5);
  EXPECT_EQ(st.SunMinusOK, 0);

  st.SunLabel = "";
  EXPECT_FALSE(AssistedBoxText(st, AssistantKind::Length).has_value());
  EXPECT_FALSE(AssistedBoxText(st, AssistantKind::Torque).has_value());
  st.SunLabel = "OK";
  st.SunValue = 62.5;
  st.SunCancelTorque = -70;
  EXPECT_EQ(AssistedBoxText(st, AssistantKind::Plain).value_or(""), "62.5");
  EXPECT_EQ(AssistedBoxText(st, AssistantKind::Torque).value_or(""), "62.5");
  st.SunLabel = "SOUSAI";
  EXPECT_EQ(AssistedBoxText(st, AssistantKind::Torque).value_or(""), "-70");
}

}  // namespace
