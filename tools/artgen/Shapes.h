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
/// Light, mid and dark palette codes, as "lmd".
Shade shade(const char (&codes)[4]);
/// One pixel of the palette colour at the cell holding (x, y).
void dot(Canvas& c, float x, float y, char code);
/// A line of pixels from (x0, y0) to (x1, y1), both ends drawn.
void line(Canvas& c, float x0, float y0, float x1, float y1, char code);

}  // namespace artgen
