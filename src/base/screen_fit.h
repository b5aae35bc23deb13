#pragma once
// Keeping a window inside the area it can be seen in (a screen's available area, or the inside
// of its parent).

namespace zb {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// What a window's frame (title bar, borders) adds around its inner rectangle.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The inner rectangle of a window shrunk where it is larger and then moved where it lies
// outside, so that the window with its frame lies within the area. In an area too small even
// for the frame the window keeps 1 pixel and sits at the area's top left.
ScreenRect FitInArea(const ScreenRect& window, const ScreenRect& area,
                     const FrameMargins& frame = {});

}  // namespace zb
