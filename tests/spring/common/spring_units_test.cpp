// The two operations of the spring unit switch: a unit system's factor and
// captions, and the conversion of typed force texts between systems.
#include "spring/common/spring_units.h"

#include <gtest/gtest.h>

#include <string>

namespace zel {
namespace {

TEST(SpringUnitSystem, FactorAndCaptions) {
  const SpringUnitSystem si = SpringUnitSystemFor(kUnitSI);
  EXPECT_EQ(si.UnitMode, kUnitSI);
  EXPECT_EQ(si.UnitFactor, 9.80665);
  EXPECT_EQ(si.StressLabel, "(N/mm2)");
  EXPECT_EQ(si.LoadLabel, "(N)");
  EXPECT_EQ(si.RateLabel, "(N/mm)");
  EXPECT_EQ(si.GColumnTitle, "G(N/mm2)");
  const SpringUnitSystem eng = SpringUnitSystemFor(kUnitEngineering);
  EXPECT_EQ(eng.UnitMode, kUnitEngineering);
  EXPECT_EQ(eng.UnitFactor, 1.0);
  EXPECT_EQ(eng.StressLabel, "(kgf/mm2)");
  EXPECT_EQ(eng.LoadLabel, "(kgf)");
  EXPECT_EQ(eng.RateLabel, "(kgf/mm)");
  EXPECT_EQ(eng.GColumnTitle, "G(kgf/mm2)");
}

TEST(SpringUnitSystem, GColumnRoundsHalfUpUnderSIAndShowsTheTableValueOtherwise) {
  struct Case {
    double g;
    const char* si;
    const char* engineering;
  };
  const Case cases[] = {
      {8000, "78453", "8000"},     // 78453.2
      {7500, "73550", "7500"},     // 73549.875
      {0.05, "0", "0.05"},         // 0.49
      {0.051, "1", "0.051"},       // 0.5001
      {0, "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g);
    EXPECT_EQ(GColumnText(c.g, kUnitSI), c.si);
    EXPECT_EQ(GColumnText(c.g, kUnitEngineering), c.engineering);
  }
}

TEST(SpringUnitSwitch, TypedForceTextsConvertOnlyBetweenDifferentSystems) {
  std::string load = "10";
  std::string stress = "abc";
  ConvertTypedForceTexts({&load, &stress}, kUnitEngineering, kUnitSI);
  EXPECT_EQ(load, "98.0665");
  EXPECT_EQ(stress, "abc");  // a text without a number stays
  ConvertTypedForceTexts({&load}, kUnitSI, kUnitEngineering);
  EXPECT_EQ(load, "10");
  ConvertTypedForceTexts({&load}, kUnitSI, kUnitSI);
  EXPECT_EQ(load, "10");
  ConvertTypedForceTexts({&load}, kUnitEngineering, kUnitEngineering);
  EXPECT_EQ(load, "10");
}

TEST(SpringUnitSwitch, Question) {
  const SpringMessage q = UnitSwitchQuestion();
  EXPECT_EQ(q.Title, "単位変更");
  EXPECT_EQ(q.Text, "単位を変更するとUNDO情報がクリアされますがよろしいですか？");
  EXPECT_EQ(q.Icon, vbOKCancel + vbExclamation);
}

}  // namespace
}  // namespace zel
