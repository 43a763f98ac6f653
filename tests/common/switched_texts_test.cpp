// The number a switch writes into a box and the typed text it gives back on
// the way back.
#include "common/switched_texts.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "common/textio.h"

namespace zel {
namespace {

TEST(SwitchedNumberText, EveryNumberWithTheDigitsThatHoldIt) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {8, "8"},  // no decimal zero
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {3e-7, "0.0000003"},  // never 0, never an exponent no box takes
      {1.2e-12, "0.0000000000012"},
      {1330 / 9.80665, "135.622256326064"},
      {398 / 9.80665 * 9.80665, "398"},  // the last bit of noise is no digit
      {999.99999999999999, "1000"},
      {123456789012345678.0, "123456789012346000"},
      {-4.903325, "-4.903325"},
  };
  for (const Case& c : cases) EXPECT_EQ(SwitchedNumberText(c.value), c.text) << c.value;
  // Past what a box holds, the exponent form: never a text a box would cut.
  for (const double tiny : {1.23456789012345e-60, -9.80665e-55, 4.5e70}) {
    const std::string text = SwitchedNumberText(tiny);
    EXPECT_LE(text.size(), kNumberLineLength) << text;
    EXPECT_TRUE(NumberBoxCouldHold(text)) << text;
    EXPECT_DOUBLE_EQ(Val(text), tiny) << text;
  }
}

TEST(ScaledNumberText, ATextWithoutANumberStays) {
  EXPECT_EQ(ScaledNumberText("0.0000012", 0.25), "0.0000003");
  EXPECT_EQ(ScaledNumberText(" 2 ", 4), "8");
  for (const char* text : {"", " ", "-", ".", "-."}) EXPECT_EQ(ScaledNumberText(text, 4), text);
}

// A switch there and back with no edit between gives back the text typed,
// through any number of states on the way; an edit makes the box's text the
// typed one.
TEST(SwitchedTexts, ThereAndBackGivesBackTheTypedText) {
  SwitchedTexts kept;
  // 0 → 1 → 0: the typed text, not the conversion of the conversion.
  EXPECT_EQ(kept.Switch(1, "398", 0, 1, "40.5847052765215"), "40.5847052765215");
  EXPECT_EQ(kept.Switch(1, "40.5847052765215", 1, 0, "397.999999999999"), "398");
  // 0 → 1 → 2 → 0 (a three-way basis): the way back ends at the typed text.
  EXPECT_EQ(kept.Switch(2, "8", 0, 1, "0"), "0");
  EXPECT_EQ(kept.Switch(2, "0", 1, 2, "13.36"), "13.36");
  EXPECT_EQ(kept.Switch(2, "13.36", 2, 0, "10"), "8");
  // An edit in between: the edited text is the typed one now.
  EXPECT_EQ(kept.Switch(3, "12.3456", 0, 1, "1.2589"), "1.2589");
  EXPECT_EQ(kept.Switch(3, "1.5", 1, 0, "14.709975"), "14.709975");
  EXPECT_EQ(kept.Switch(3, "14.709975", 0, 1, "1.49999"), "1.5");
  // A switch to the state shown changes nothing.
  EXPECT_EQ(kept.Switch(4, "7", 1, 1, "70"), "7");
  // Forgotten (new data): the switch's own text.
  EXPECT_EQ(kept.Switch(5, "5", 0, 1, "49.03325"), "49.03325");
  kept.Forget();
  EXPECT_EQ(kept.Switch(5, "49.03325", 1, 0, "5.0000001"), "5.0000001");
}

// Where the inputs give no number in the new state, the switch shows what
// was typed there before, else what it is told to (a blank): never a result
// held from inputs that are gone. A state is a quantity in a unit system.
TEST(SwitchedTexts, WithoutANumberOfTheInputsTheTypedTextOrABlank) {
  const int load = SwitchState(0, 0), loadKgf = SwitchState(0, 1), life = SwitchState(1);
  SwitchedTexts kept;
  // Nothing given and nothing typed there: the blank, or the text told.
  EXPECT_EQ(kept.Switch(1, "1330", load, life, std::nullopt), "");
  EXPECT_EQ(kept.Switch(2, "100", 1, 2, std::nullopt, "200"), "200");
  // The life typed then erased; back on the load, none given: the load typed.
  EXPECT_EQ(kept.Switch(1, "", life, load, std::nullopt), "1330");
  // Typed on the life side before, edited since: a given number wins ...
  EXPECT_EQ(kept.Switch(1, "1331", load, life, "12195"), "12195");
  // ... and without one, the text typed there.
  EXPECT_EQ(kept.Switch(1, "1400", life, load, std::nullopt), "1331");
  EXPECT_EQ(kept.Switch(1, "1331", load, life, std::nullopt), "1400");

  // Through a unit and a mode: typed 13 N, to the life, to kgf (the life has
  // no unit: its box stays), to the load in kgf, to N: 13 again.
  EXPECT_EQ(kept.Switch(3, "13", load, life, "12195"), "12195");
  EXPECT_EQ(kept.Switch(3, "12195", life, loadKgf, "1"), "1");
  EXPECT_EQ(kept.Switch(3, "1", loadKgf, load, "9.80665"), "13");

  // An input of the life changed while the box shows the life: the way back
  // to the load is the load the inputs give now; a unit's way back stays.
  EXPECT_EQ(kept.Switch(4, "13", load, life, "12195"), "12195");
  kept.Stale(4);
  EXPECT_EQ(kept.Switch(4, "12195", life, load, "14"), "14");
  EXPECT_EQ(kept.Switch(5, "12.50", load, loadKgf, "1.27464"), "1.27464");
  kept.StaleAll();
  EXPECT_EQ(kept.Switch(5, "1.27464", loadKgf, load, "12.5"), "12.50");
  // With no number given after it, the typed text still.
  EXPECT_EQ(kept.Switch(6, "13", load, life, "12195"), "12195");
  kept.Stale(6);
  EXPECT_EQ(kept.Switch(6, "12195", life, load, std::nullopt), "13");
}

}  // namespace
}  // namespace zel
