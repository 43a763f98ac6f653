// Where a window kept at a place comes back: whole on the screen its kept
// top-left corner lies on, however little of it showed there, or centred on
// the primary screen when that corner lies on none.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/platform.h"

namespace zel {
namespace {

// Rectangles in pixels, for reading; the routine takes twips.
struct Px {
  double left, top, width, height;
};

ScreenRect Twips(const Px& p) { return {p.left * 15, p.top * 15, p.width * 15, p.height * 15}; }

// A primary screen of 1920 by 1080, a smaller one right of it ending at
// 3200, and one left of it, 200 lower.
const Px kPrimary{0, 0, 1920, 1080};
const Px kRight{1920, 0, 1280, 1024};
const Px kLeft{-1280, 200, 1280, 1024};

TEST(PlaceOnScreens, TheWholeWindowComesBackOnAScreen) {
  struct Case {
    const char* what;
    std::vector<Px> screens;
    std::optional<double> left, top;  // kept, in pixels
    double width, height;
    double wantLeft, wantTop;
  };
  const std::vector<Px> three{kPrimary, kRight, kLeft};
  const Case cases[] = {
      {"well inside the primary", three, 100, 200, 692, 512, 100, 200},
      {"at the origin", three, 0, 0, 692, 512, 0, 0},
      {"100 of 692 px on the right screen", three, 3100, 400, 692, 512, 2508, 400},
      {"200 px across and below the right screen's foot", three, 3000, 300, 1100, 750, 2100, 274},
      {"one pixel on the right screen", three, 3199, 1023, 692, 512, 2508, 512},
      {"one pixel on the primary, beside the right screen", three, 1919, 1079, 692, 512, 1228, 568},
      {"exactly fitting the right screen's corner", three, 2508, 512, 692, 512, 2508, 512},
      {"exactly the size of the right screen", three, 1920, 0, 1280, 1024, 1920, 0},
      {"larger than the right screen", three, 2500, 100, 1400, 1100, 1920, 0},
      {"wider only", three, 2500, 100, 1400, 500, 1920, 100},
      {"on the lower left screen, over its right and bottom edges", three, -100, 1100, 692, 512, -692, 712},
      {"above the left screen, on none", three, -100, 100, 692, 512, 614, 284},
      {"right of every screen", three, 3200, 400, 692, 512, 614, 284},
      {"below the right screen", three, 2000, 1024, 692, 512, 614, 284},
      {"nothing kept", three, std::nullopt, std::nullopt, 692, 512, 614, 284},
      {"only the top kept", three, std::nullopt, 1000, 692, 512, 614, 568},
      {"larger than the primary, centred", three, std::nullopt, std::nullopt, 2000, 1200, 0, 0},
      {"larger than the primary, kept on it", three, 500, 500, 2000, 1200, 0, 0},
      {"primary right of a screen that is gone", {{1600, 0, 1920, 1080}}, 0, 0, 692, 512, 2214, 284},
      {"on the moved primary, partly off it", {{1600, 0, 1920, 1080}}, 3400, 1000, 692, 512, 2828, 568},
  };
  for (const Case& c : cases) {
    std::vector<ScreenRect> screens;
    for (const Px& s : c.screens) screens.push_back(Twips(s));
    const auto twips = [](std::optional<double> v) { return v ? std::optional<double>(*v * 15) : std::nullopt; };
    const ScreenPlace p = PlaceOnScreens(screens, twips(c.left), twips(c.top), c.width * 15, c.height * 15);
    EXPECT_EQ(p.left, c.wantLeft * 15) << c.what;
    EXPECT_EQ(p.top, c.wantTop * 15) << c.what;
  }
}

}  // namespace
}  // namespace zel
