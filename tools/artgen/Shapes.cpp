#include "tools/artgen/Shapes.h"

namespace artgen {

void shadedEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Shade& shade) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
      if (nx * nx + ny * ny > 1) continue;
      const float light = -(0.6f * nx + 0.8f * ny);
      c.set(x, y, light > 0.45f ? shade.light : light < -0.3f ? shade.dark : shade.mid);
    }
}

}  // namespace artgen
