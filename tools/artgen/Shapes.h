#pragma once
// Shapes shared by the drawings: a cel-shaded ellipse lit from the upper left.
#include "tools/artgen/Canvas.h"

namespace artgen {

struct Shade {
  Rgba light, mid, dark;
};

/// Fills the ellipse centred at (cx, cy) with the light, mid and dark colours by how much each
/// pixel faces the upper left.
void shadedEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Shade& shade);

}  // namespace artgen
