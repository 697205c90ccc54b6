#pragma once
// A window's client area in the display's own pixels. Windows are specified in logical
// pixels, the page's CSS pixels; a display scaled to 125 % has 120 of its pixels to the
// inch where 100 % has 96, so the same page needs more of them.

namespace qm73 {

inline constexpr int kBaseDpi = 96;  // a display at 100 %

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// width x height logical pixels (at least 0) at dpi (at least 1), rounded to the nearest
// pixel, halves up, as the system's own scaling rounds.
PixelSize physicalClientSize(int width, int height, int dpi) noexcept;

}  // namespace qm73
