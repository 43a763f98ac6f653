// The pair geometry against the documented pairs: every result text of the
// standard 16/32 pair, shifted pairs, the refusals, and the over-pin
// measurement for a given pin.
#include "gear/core/gear_geometry.h"

#include <cmath>
#include <gtest/gtest.h>

#include "gear/core/gear_math.h"

namespace zel::gear {
namespace {

GearPairInput Pair(double m, int z1, int z2, double x1 = 0, double x2 = 0) {
  GearPairInput in;
  in.module = m;
  in.teeth = {z1, z2};
  in.shift = {x1, x2};
  return in;
}

TEST(GearGeometry, StandardPairGivesEveryDocumentedText) {
  GearGeometry g;
  const auto run = CalcGearGeometry(Pair(2, 16, 32), GearConstants(), g);
  ASSERT_EQ(run.outcome, GeometryOutcome::Published);
  EXPECT_EQ(run.message, "");
  const std::pair<int, const char*> expected[] = {
      {0, "標準平歯車"}, {1, "標準平歯車"}, {2, "0.5000"},   {3, "2.0000"},   {4, "48.0000"},  {5, ""},
      {6, "20.0000"},   {7, ""},          {8, "20.0000"},  {9, ""},         {10, ""},        {11, "0.5000"},
      {12, "32.0000"},  {13, "64.0000"},  {14, "30.0702"}, {15, "60.1403"}, {16, ""},        {17, ""},
      {18, "2.0000"},   {19, "2.0000"},   {20, "4.5000"},  {21, "36.0000"}, {22, "68.0000"}, {23, "27.0000"},
      {24, "59.0000"},  {25, "3.1416"},   {26, "3.1416"},  {27, "5.6250"},  {28, "2.8125"},  {29, "3.1365"},
      {30, "3.1403"},   {31, "2.0770"},   {32, "2.0385"},  {33, "5.9043"},  {34, "9.3476"},  {35, "1.5832"},
      {36, "1.3314"},   {37, "1.4861"},   {38, "2     "},  {39, "4     "},  {40, "9.3046"},  {41, "21.5613"},
      // The measurements over the pins as shown (3.4068, not the ideal
      // 3.40677…): the gear's is one unit of the last decimal below the
      // 68.6506 of the ideal pin.
      {42, "3.4787"},   {43, "3.4068"},   {44, "36.8291"}, {45, "68.6505"}, {46, "0.0642"},  {47, "-0.8716"},
      {48, "  有り"},    {49, "  無し"},    {50, "  無し"},   {51, "  無し"},   {52, ""},        {53, ""}};
  for (const auto& [index, text] : expected) EXPECT_EQ(g.resultText[static_cast<size_t>(index)], text) << index;
}

struct ShiftedCase {
  GearPairInput in;
  std::vector<std::pair<int, std::string>> texts;
};

TEST(GearGeometry, ShiftedPairsGiveTheDocumentedValues) {
  const ShiftedCase cases[] = {
      {Pair(2, 16, 32, 0.5, -0.5),
       {{8, "20.0000"}, {5, "0"}, {10, "0"}, {4, "48.0000"}, {18, "3.0000"}, {19, "1.0000"},
        {38, "3     "}, {39, "3     "}, {0, "転位平歯車"}, {52, "1.0000"}, {53, "-1.0000"}}},
      {Pair(2, 15, 40, 0.3, 0.2),
       {{8, "22.5025"}, {5, "0.4712"}, {4, "55.9424"}, {20, "4.4424"}, {21, "35.0848"}, {22, "84.6848"},
        {23, "26.2000"}, {24, "75.8000"}, {35, "1.4442"}}},
  };
  for (const auto& c : cases) {
    GearGeometry g;
    ASSERT_EQ(CalcGearGeometry(c.in, GearConstants(), g).outcome, GeometryOutcome::Published);
    for (const auto& [index, text] : c.texts) EXPECT_EQ(g.resultText[static_cast<size_t>(index)], text) << index;
  }
}

TEST(GearGeometry, SeventeenTeethHaveNoUndercutAndSpanNeverBelowTwo) {
  GearGeometry g;
  ASSERT_EQ(CalcGearGeometry(Pair(1, 17, 17), GearConstants(), g).outcome, GeometryOutcome::Published);
  EXPECT_EQ(g.resultText[48], "  無し");
  EXPECT_NEAR(g.undercutXu[0], 0.0057, 5e-5);
  CalcGearGeometry(Pair(1, 5, 40), GearConstants(), g);
  EXPECT_GE(g.spanTeeth[0], 2);
}

TEST(GearGeometry, OddToothNumberTakesTheCosineFactor) {
  GearGeometry even, odd;
  CalcGearGeometry(Pair(2, 16, 32), GearConstants(), even);
  CalcGearGeometry(Pair(2, 17, 32), GearConstants(), odd);
  // The measurements are over the pins as shown, whose centres lie within
  // a hair of the ideal pins' angle; the cosine factor (0.9957 at 17 teeth)
  // moves the measurement by far more than that.
  const double z = 17, m = 2, cosA = std::cos(20 * kDegToRad);
  EXPECT_NEAR(odd.overPin[0],
              z * m * cosA / std::cos(odd.pinCentreAngle[0]) * std::cos(90 / z * kDegToRad) + odd.pinDia[0], 1e-3);
  EXPECT_NEAR(even.overPin[0], 16 * m * cosA / std::cos(even.pinCentreAngle[0]) + even.pinDia[0], 1e-3);
}

TEST(GearGeometry, MeasurementsAreOverThePinsAsShown) {
  // Whatever the pair, the published measurements are those a change of the
  // pin boxes to the shown ideal pins gives: a recalculation that leaves the
  // boxes' texts as they were shows the same digits as one that rewrote them.
  for (const GearPairInput& in : {Pair(2, 16, 32), Pair(2, 17, 41, 0.25, -0.1), Pair(3, 21, 45, 0.4, 0.35),
                                  Pair(0.5, 13, 90, 0.6, 0)}) {
    GearGeometry g;
    ASSERT_EQ(CalcGearGeometry(in, GearConstants(), g).outcome, GeometryOutcome::Published);
    const std::string shown[2] = {g.resultText[44], g.resultText[45]};
    for (int i = 0; i < 2; ++i) {
      const std::string pin = g.resultText[static_cast<size_t>(42 + i)];
      EXPECT_EQ(g.pinDia[static_cast<size_t>(i)], std::stod(pin));
      double dm = 0;
      ASSERT_TRUE(OverPinForPin(in, GearConstants(), i, std::stod(pin), dm));
      EXPECT_EQ(OverPinText(dm), shown[i]) << in.teeth[0] << "/" << in.teeth[1] << " gear " << i;
    }
    // A second run on the same pair shows the same texts.
    CalcGearGeometry(in, GearConstants(), g);
    EXPECT_EQ(g.resultText[44] + " " + g.resultText[45], shown[0] + " " + shown[1]);
  }
}

TEST(GearGeometry, ImpossiblePairsAreRefusedNamingTheCause) {
  struct Case {
    GearPairInput in;
    const char* message;
  };
  const Case cases[] = {
      // An absurd shift: the tip circle falls inside the root circle.
      {Pair(1, 17, 10, 50, 0), kTipInsideRoot},
      {Pair(1, 10, 17, 0, 50), kTipInsideRoot},
      // A pinion shifted until its flanks cross below the tip circle.
      {Pair(2, 12, 60, 1.5, 0), kPinionTipNegative},
      {Pair(2, 60, 12, 0, 1.5), kGearTipNegative},
      // Shifts whose sum is so negative that no working pressure angle
      // above 0° has their involute, though every dimension comes out.
      {Pair(1, 10, 17, -0.2, -0.4), kWorkingAngleOutOfRange},
  };
  for (const Case& c : cases) {
    GearGeometry g;
    const GeometryRun run = CalcGearGeometry(c.in, GearConstants(), g);
    SCOPED_TRACE(std::to_string(c.in.teeth[0]) + "/" + std::to_string(c.in.teeth[1]) + " x " +
                 std::to_string(c.in.shift[0]) + "/" + std::to_string(c.in.shift[1]));
    EXPECT_EQ(run.outcome, GeometryOutcome::Refused);
    EXPECT_EQ(run.message, c.message);
  }
  // A pointed tip exactly at the tip circle is the verdict, not a refusal;
  // a tooth with a thin but positive tip is published as before.
  GearGeometry g;
  ASSERT_EQ(CalcGearGeometry(Pair(2, 12, 60, 0.6, 0), GearConstants(), g).outcome, GeometryOutcome::Published);
  EXPECT_GT(g.tipThickness[0], 0);
  EXPECT_EQ(g.resultText[50], "  無し");
}

TEST(GearGeometry, StandardCentreDistanceIsExactWhenShiftsCancel) {
  GearGeometry g;
  CalcGearGeometry(Pair(2, 16, 32, 0.3, -0.3), GearConstants(), g);
  EXPECT_EQ(g.workingAngle, 20.0);
  EXPECT_EQ(g.centreDistA, 48.0);
}

TEST(GearGeometry, TooSmallShiftOnlySetsTheMessage) {
  GearGeometry g;
  g.resultText[4] = "kept";
  const auto run = CalcGearGeometry(Pair(2, 10, 30, -0.6, 0), GearConstants(), g);
  EXPECT_EQ(run.outcome, GeometryOutcome::Refused);
  EXPECT_EQ(run.message, "小歯車転位係数が過小です．");
  EXPECT_EQ(g.error[0], 1);
  // Both flags set: the gear's message wins.
  const auto both = CalcGearGeometry(Pair(2, 10, 10, -0.9, -0.9), GearConstants(), g);
  EXPECT_EQ(both.message, "大歯車転位係数が過小です．");
}

TEST(GearGeometry, NoPairComputesNothing) {
  GearGeometry g;
  CalcGearGeometry(Pair(2, 16, 32), GearConstants(), g);
  const auto before = g.resultText;
  EXPECT_EQ(CalcGearGeometry(Pair(2, 0, 32), GearConstants(), g).outcome, GeometryOutcome::NotPositive);
  EXPECT_EQ(CalcGearGeometry(Pair(0, 16, 32), GearConstants(), g).outcome, GeometryOutcome::NotPositive);
  EXPECT_EQ(g.resultText, before);
  // 2 x + z = 0 ends without a message.
  EXPECT_EQ(CalcGearGeometry(Pair(2, 16, 32, -8, 0), GearConstants(), g).outcome, GeometryOutcome::NoPinSum);
}

TEST(GearGeometry, TipDiameterOfZeroIsATipInsideTheBaseCircle) {
  GearGeometry g;
  // ha1 = (1 + y − x2) m; da1 = z m + 2 ha1 = 0 for x2 = 1 + y + z / 2.
  const auto run = CalcGearGeometry(Pair(1, 20, 20, 0, 11), GearConstants(), g);
  EXPECT_EQ(run.outcome, GeometryOutcome::Refused);
  EXPECT_EQ(g.error[0], 1);
  EXPECT_EQ(g.tipThickness[0], 0);
}

TEST(GearGeometry, MathHelpersAgreeWithTheLibrary) {
  EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-13);
  EXPECT_NEAR(ArcSin(0.5), std::asin(0.5), 1e-13);
  EXPECT_NEAR(Inv(20 * kDegToRad), 0.014904383867336446, 1e-15);
  // The two stepping rules part where ten steps never exceed the target.
  EXPECT_NEAR(StepAngleForInvolute(Inv(20 * kDegToRad), FullPass::StepBack), 20.0, 1e-9);
  EXPECT_EQ(StepAngleForInvolute(-1, FullPass::StepBack), 0.0);
  EXPECT_NEAR(StepAngleForInvolute(Inv(25.80002 * kDegToRad) + 1e-12, FullPass::Keep), 25.80002, 1e-9);
}

TEST(OverPin, GivenPinGivesItsMeasurement) {
  GearGeometry g;
  const auto in = Pair(2, 16, 32);
  CalcGearGeometry(in, GearConstants(), g);
  double dm = 0;
  ASSERT_TRUE(OverPinForPin(in, GearConstants(), 0, 3.5, dm));
  EXPECT_EQ(OverPinText(dm), "36.8995");
  // The ideal pins as displayed give the labels the boxes end with.
  ASSERT_TRUE(ApplyOverPinText(in, GearConstants(), 0, g.resultText[42], g));
  ASSERT_TRUE(ApplyOverPinText(in, GearConstants(), 1, g.resultText[43], g));
  EXPECT_EQ(g.resultText[44], "36.8291");
  EXPECT_EQ(g.resultText[45], "68.6505");
  // An empty box changes nothing; a zero measurement shows "0.0000".
  EXPECT_FALSE(ApplyOverPinText(in, GearConstants(), 0, "", g));
  EXPECT_EQ(g.resultText[44], "36.8291");
  EXPECT_EQ(OverPinText(0), "0.0000");
}

}  // namespace
}  // namespace zel::gear
