// The reference figures name every dimension box of their program, and keep
// their proportions in any picture size.
#include <gtest/gtest.h>

#include "cam/files/cam_profile.h"
#include "cam/picture/follower_figure.h"
#include "common/recording_canvas.h"

using namespace zel;
using namespace zel::cam;

TEST(FollowerFigure, NamesEveryItemOfItsProgram) {
  for (CamProgram program : AllCamPrograms()) {
    const CamProgramProfile& p = CamProfile(program);
    RecordingCanvas pic;
    pic.pixels = {625, 593};
    DrawFollowerFigure(pic, p.Follower, 625, 593);
    for (const CamItem& item : p.Items) EXPECT_NE(pic.FindText(item.Symbol), nullptr) << p.Form << " " << item.Symbol;
    EXPECT_NE(pic.FindText("O"), nullptr);
    EXPECT_FALSE(pic.Circles().empty());
  }
}

TEST(FollowerFigure, KeepsItsProportions) {
  for (auto [w, h] : std::vector<std::pair<double, double>>{{625, 593}, {1200, 400}, {300, 900}}) {
    RecordingCanvas pic;
    pic.pixels = {w, h};
    DrawFollowerFigure(pic, CamFollower::Link, w, h);
    const double unitsX = (pic.ScaleRight() - pic.ScaleLeft()) / w;
    const double unitsY = (pic.ScaleTop() - pic.ScaleBottom()) / h;
    EXPECT_NEAR(unitsX, unitsY, 1e-9 * unitsX) << w << "x" << h;
    // The figure's own box stays inside.
    EXPECT_LE(pic.ScaleLeft(), -95);
    EXPECT_GE(pic.ScaleTop(), 175);
  }
}
