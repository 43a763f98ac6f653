// Where a window kept at a place comes back: its frame whole on the screen
// the frame overlapped most, however little of it showed there, moved as
// little as it takes, or centred on the primary screen when it overlapped
// none.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/screen_place.h"

namespace zel {
namespace {

// Rectangles in pixels, for reading; the routine takes twips.
struct Px {
  double left, top, width, height;
};

ScreenRect Twips(const Px& p) { return {p.left * 15, p.top * 15, p.width * 15, p.height * 15}; }
std::optional<double> Twips(std::optional<double> px) { return px ? std::optional<double>(*px * 15) : std::nullopt; }

// A primary screen of 1920 by 1080, a smaller one right of it ending at
// 3200, and one left of it, 200 lower.
const Px kPrimary{0, 0, 1920, 1080};
const Px kRight{1920, 0, 1280, 1024};
const Px kLeft{-1280, 200, 1280, 1024};

TEST(PlaceFrameOnScreens, TheWholeWindowComesBackOnAScreen) {
  struct Case {
    const char* what;
    std::vector<Px> screens;
    std::optional<double> left, top;  // kept, in pixels
    double width, height;
    double wantLeft, wantTop;
    FrameMargins frame{};  // in pixels
  };
  // A frame as a window manager draws one: a 20 px title bar, 1 px sides.
  const FrameMargins titled{1, 20, 1, 1};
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
      {"above the left screen, mostly on the primary", three, -100, 100, 692, 512, 0, 100},
      {"more on the right screen than on the primary", three, 1800, 100, 692, 512, 1920, 100},
      {"a title bar's height above the primary", three, 100, -20, 692, 512, 100, 0},
      {"a title bar's height above the right screen", three, 2000, -20, 692, 512, 2000, 0},
      {"a frame's width left of the left screen", three, -1281, 300, 692, 512, -1280, 300},
      {"on no screen at all, above them", three, 100, -600, 692, 512, 614, 284},
      {"right of every screen", three, 3200, 400, 692, 512, 614, 284},
      {"below the right screen", three, 2000, 1024, 692, 512, 614, 284},
      {"nothing kept", three, std::nullopt, std::nullopt, 692, 512, 614, 284},
      {"only the top kept", three, std::nullopt, 1000, 692, 512, 614, 568},
      {"larger than the primary, centred", three, std::nullopt, std::nullopt, 2000, 1200, 0, 0},
      {"larger than the primary, kept on it", three, 500, 500, 2000, 1200, 0, 0},
      {"primary right of a screen that is gone", {{1600, 0, 1920, 1080}}, 0, 0, 692, 512, 2214, 284},
      {"on the moved primary, partly off it", {{1600, 0, 1920, 1080}}, 3400, 1000, 692, 512, 2828, 568},
      // The kept corner is the frame's; the frame must fit as a whole.
      {"framed, well inside", three, 100, 200, 692, 512, 100, 200, titled},
      {"framed, a title bar's height above the top", three, 100, -20, 692, 512, 100, 0, titled},
      {"framed, over the primary's foot", three, 100, 1000, 692, 512, 100, 547, titled},
      {"framed, over the right screen's right edge", three, 3000, 100, 692, 512, 2506, 100, titled},
      {"framed, nothing kept", three, std::nullopt, std::nullopt, 692, 512, 613, 273.5, titled},
      {"framed, larger than the right screen", three, 2500, 100, 1400, 1100, 1920, 0, titled},
  };
  for (const Case& c : cases) {
    std::vector<ScreenRect> screens;
    for (const Px& s : c.screens) screens.push_back(Twips(s));
    const FrameMargins frame{c.frame.left * 15, c.frame.top * 15, c.frame.right * 15, c.frame.bottom * 15};
    const ScreenPlace p =
        PlaceFrameOnScreens(screens, Twips(c.left), Twips(c.top), c.width * 15, c.height * 15, frame);
    EXPECT_EQ(p.left, c.wantLeft * 15) << c.what;
    EXPECT_EQ(p.top, c.wantTop * 15) << c.what;
  }
}

// A window that may be made smaller, kept at a size larger than the screen
// it comes back on (kept on a larger display): made as small as it takes,
// no smaller than its least size, then placed as any window.
TEST(FitFrameOnScreens, AWindowLargerThanItsScreenIsMadeToFit) {
  struct Case {
    const char* what;
    std::optional<double> left, top;  // kept, in pixels
    double width, height, leastWidth, leastHeight;
    double wantLeft, wantTop, wantWidth, wantHeight;
  };
  // The primary screen of 1024 by 768, a larger one to its right; a frame
  // with a 25 px title bar and 1 px sides.
  const std::vector<ScreenRect> screens{Twips({0, 0, 1024, 768}), Twips({1024, 0, 1280, 1024})};
  const FrameMargins frame{15, 375, 15, 15};
  const Case cases[] = {
      {"larger both ways, at the corner", 0, 0, 1588, 1132, 771, 520, 0, 0, 1022, 742},
      {"larger both ways, inside", 100, 50, 1588, 1132, 771, 520, 0, 0, 1022, 742},
      {"wider only", 100, 50, 1588, 500, 771, 300, 0, 50, 1022, 500},
      {"taller only", 300, 50, 600, 1132, 300, 300, 300, 0, 600, 742},
      {"its least size wider than the screen", 100, 50, 1588, 500, 1100, 300, 0, 50, 1100, 500},
      {"fitting, as kept", 100, 50, 800, 600, 300, 300, 100, 50, 800, 600},
      {"not kept", std::nullopt, std::nullopt, 1588, 1132, 771, 520, 0, 0, 1022, 742},
      {"on the larger screen, fitting there", 1100, 50, 1100, 900, 771, 520, 1100, 50, 1100, 900},
      {"mostly on the larger screen, larger than it", 1000, 0, 2400, 1200, 771, 520, 1024, 0, 1278, 998},
  };
  for (const Case& c : cases) {
    const FrameFit fit = FitFrameOnScreens(screens, Twips(c.left), Twips(c.top), c.width * 15, c.height * 15,
                                           c.leastWidth * 15, c.leastHeight * 15, frame);
    EXPECT_EQ(fit.place.left, c.wantLeft * 15) << c.what;
    EXPECT_EQ(fit.place.top, c.wantTop * 15) << c.what;
    EXPECT_EQ(fit.width, c.wantWidth * 15) << c.what;
    EXPECT_EQ(fit.height, c.wantHeight * 15) << c.what;
  }
}

}  // namespace
}  // namespace zel
