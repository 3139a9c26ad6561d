#include "engine/render/View.h"

namespace eng {

float pixelArtScale(int screenHeight, float halfHeight) {
  if (halfHeight <= 0) halfHeight = 9;
  float exact = screenHeight / (2 * halfHeight * kTexelsPerUnit);
  float whole = std::round(exact);
  // Within 5 % of a whole scale the view loses or gains less than a unit: take the whole one.
  if (whole >= 1 && std::fabs(exact - whole) <= 0.05f * exact) return whole;
  return exact;
}

View View::make(Vec2 center, float halfHeight, int width, int height) {
  View v;
  v.center = center;
  v.halfHeight = halfHeight > 0 ? halfHeight : 9;
  v.width = width > 0 ? width : 1;
  v.height = height > 0 ? height : 1;
  v.pixelsPerUnit = pixelArtScale(v.height, v.halfHeight) * kTexelsPerUnit;
  return v;
}

}  // namespace eng
