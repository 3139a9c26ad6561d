/*
 * Rasterises ellipses and lines onto a Canvas in flat colours, with line built from calls to dot.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void shadedEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Shade& shade) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
      if (nx * nx + ny * ny > 1) continue;
      // (0.6, 0.8) has length 1, so light runs from -1 to 1: nx = ny = -0.5 gives 0.7, the light
      // colour, and the centre 0, the mid one.
      const float light = -(0.6f * nx + 0.8f * ny);
      c.set(x, y, light > 0.45f ? shade.light : light < -0.3f ? shade.dark : shade.mid);
    }
}

Shade shade(const char (&codes)[4]) { return {paletteColour(codes[0]), paletteColour(codes[1]), paletteColour(codes[2])}; }

void dot(Canvas& c, float x, float y, char code) {
  c.set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), paletteColour(code));
}

void line(Canvas& c, float x0, float y0, float x1, float y1, char code) {
  // At least one step, so a line whose ends coincide doesn't divide by zero.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))));
  for (int s = 0; s <= steps; ++s) dot(c, x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps, code);
}

}  // namespace artgen
