/*
 * Shrinks a window's inner rectangle to fit an area with its frame, then clamps its position using
 * the fitted size.
 */
#include "base/screen_fit.h"

#include <algorithm>

namespace zb {

ScreenRect FitInArea(const ScreenRect& window, const ScreenRect& area, const FrameMargins& frame) {
    ScreenRect fit = window;
    fit.width = std::clamp(window.width, 1, std::max(1, area.width - frame.left - frame.right));
    fit.height = std::clamp(window.height, 1, std::max(1, area.height - frame.top - frame.bottom));
    const int left = area.x + frame.left;
    const int top = area.y + frame.top;
    // Example: area 0..1000, frame 5 a side, width 400 at x 800 gives x = 1000-5-400 = 595.
    fit.x =
        std::clamp(window.x, left, std::max(left, area.x + area.width - frame.right - fit.width));
    fit.y =
        std::clamp(window.y, top, std::max(top, area.y + area.height - frame.bottom - fit.height));
    return fit;
}

}  // namespace zb
