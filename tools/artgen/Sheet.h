#pragma once
// A sprite sheet of animation frames drawn facing right: each frame is outlined and written
// twice, as drawn for "_r_" and mirrored for "_l_", with a sidecar JSON naming every frame.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

struct Pivot {
  float x = 0.5f, y = 0.5f;  // of the right-facing frames; the left ones mirror x
};

/// Copies cell into sheet with its top-left at (x, y), mirrored left to right when asked.
void blit(Canvas& sheet, const Canvas& cell, int x, int y, bool mirror);

// Frames sit in rows: every right-facing row, then the same rows mirrored for the left.
class SheetWriter {
 public:
  SheetWriter(std::string prefix, int cellW, int cellH, int columns, int rows, Pivot pivot = {});

  /// Outlines the cell and places it as frame `frame` of row `row`, named
  /// <prefix>_<state>_r_<frame> and <prefix>_<state>_l_<frame>.
  void add(const std::string& state, int row, int frame, Canvas cell);
  /// Writes <prefix>.png and <prefix>.json into dir.
  bool save(const std::filesystem::path& dir) const;

 private:
  std::string prefix_;
  int w_, h_;
  Canvas sheet_;
  int rows_;
  Pivot pivot_;
  std::string frames_;
};

/// Draws one cell per pose.
template <class Pose>
std::vector<Canvas> frames(const std::vector<Pose>& poses, const std::function<Canvas(const Pose&)>& draw) {
  std::vector<Canvas> out;
  for (const Pose& pose : poses) out.push_back(draw(pose));
  return out;
}

/// Writes a character's "move" frames as one row, named <name>_move_r_<n> and <name>_move_l_<n>.
bool saveMoveSheet(const std::filesystem::path& dir, const std::string& name, const std::vector<Canvas>& cells);

}  // namespace artgen
