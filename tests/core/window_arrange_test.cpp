// Tiling the main window's children, lining up the minimised ones, and keeping a window inside
// the area it can be seen in.
#include <gtest/gtest.h>

#include "app/window_arrange.h"

namespace zb {
namespace {

TEST(WindowArrange, TilesCoverTheAreaAndIconsLineUpFromTheBottomLeft) {
    using R = ChildRect;
    struct Case {
        int count, width, height;
        bool horizontal;
        std::vector<ChildRect> rects;
    } cases[] = {
        {1, 300, 200, true, {R{0, 0, 300, 200}}},
        {3, 300, 200, true, {R{0, 0, 300, 66}, R{0, 66, 300, 66}, R{0, 132, 300, 68}}},
        {2, 301, 200, false, {R{0, 0, 150, 200}, R{150, 0, 151, 200}}},
        {0, 300, 200, true, {}},
        {2, 0, 200, false, {}},
        // More children than pixels: each keeps at least one.
        {3, 2, 10, false, {R{0, 0, 1, 10}, R{1, 0, 1, 10}, R{1, 0, 1, 10}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileRects(c.count, c.width, c.height, c.horizontal), c.rects)
            << c.count << " in " << c.width << "x" << c.height;

    // Two icons fit in a row of 250: the third starts a row above.
    EXPECT_EQ(IconRects(3, 100, 20, 250, 200),
              (std::vector<ChildRect>{R{0, 180, 100, 20}, R{100, 180, 100, 20}, R{0, 160, 100, 20}}));
    EXPECT_EQ(IconRects(2, 100, 20, 50, 200),  // narrower than one icon: one per row
              (std::vector<ChildRect>{R{0, 180, 100, 20}, R{0, 160, 100, 20}}));
    EXPECT_TRUE(IconRects(0, 100, 20, 250, 200).empty());
}

TEST(WindowArrange, FitInAreaShrinksThenMovesAWindowWithItsFrameInside) {
    using R = ChildRect;
    const R screen{0, 0, 1400, 1000};
    const FrameMargins frame{4, 30, 4, 4};
    struct Case {
        const char* what;
        R window;
        R area;
        FrameMargins margins;
        R fit;
    };
    const Case cases[] = {
        {"fits already", {100, 100, 800, 600}, screen, frame, {100, 100, 800, 600}},
        {"stored size of scale 1.5 on a smaller screen", {60, 45, 2070, 1440}, screen, frame,
         {4, 30, 1392, 966}},
        {"title bar above the top edge", {200, 7, 600, 400}, screen, frame, {200, 30, 600, 400}},
        {"off the right and bottom", {1300, 900, 600, 400}, screen, frame, {796, 596, 600, 400}},
        {"left of an area that does not start at 0", {-50, 10, 300, 200}, R{1400, 0, 1024, 768}, frame,
         {1404, 30, 300, 200}},
        {"no frame (a child inside its parent)", {500, 300, 600, 400}, R{0, 0, 800, 600}, {}, {200, 200, 600, 400}},
        {"area smaller than the frame", {10, 10, 300, 200}, R{0, 0, 5, 5}, frame, {4, 30, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitInArea(c.window, c.area, c.margins), c.fit) << c.what;
}

}  // namespace
}  // namespace zb
