/*
 * Lays animation frames out on one sheet with a JSON index: add places each frame twice, facing
 * right in the upper half and mirrored in the lower, and save writes what the adds collected.
 */
#include "tools/artgen/Sheet.h"

#include <fstream>
#include <utility>

namespace artgen {

void blit(Canvas& sheet, const Canvas& cell, int x, int y, bool mirror) {
  for (int j = 0; j < cell.height(); ++j)
    for (int i = 0; i < cell.width(); ++i)
      sheet.set(x + i, y + j, cell.get(mirror ? cell.width() - 1 - i : i, j));
}

SheetWriter::SheetWriter(std::string prefix, int cellW, int cellH, int columns, int rows, Pivot pivot)
    : prefix_(std::move(prefix)), w_(cellW), h_(cellH), sheet_(cellW * columns, cellH * rows * 2), rows_(rows),
      pivot_(pivot) {}

void SheetWriter::add(const std::string& state, int row, int frame, Canvas cell) {
  // Outlined before the copies are made, so both get it; cell is this method's own, so the
  // caller's canvas stays as it was.
  cell.outline(paletteColour('k'));
  for (bool left : {false, true}) {
    // With 4 rows of 24-pixel cells, row 1 lies at y = 24 facing right and at (1 + 4) * 24 = 120
    // facing left.
    const int x = frame * w_, y = (row + (left ? rows_ : 0)) * h_;
    blit(sheet_, cell, x, y, left);
    frames_ += std::string(frames_.empty() ? "" : ",\n") + "    {\"name\": \"" + prefix_ + "_" + state +
               (left ? "_l_" : "_r_") + std::to_string(frame) + "\", \"x\": " + std::to_string(x) +
               ", \"y\": " + std::to_string(y) + ", \"w\": " + std::to_string(w_) + ", \"h\": " +
               std::to_string(h_) + ", \"pivot\": [" + std::to_string(left ? 1 - pivot_.x : pivot_.x) + ", " +
               std::to_string(pivot_.y) + "]}";
  }
}

// The folder must already exist. If the index can't be written, the image isn't saved either.
bool SheetWriter::save(const std::filesystem::path& dir) const {
  std::ofstream json(dir / (prefix_ + ".json"));
  json << "{\n  \"pixelsPerUnit\": 16,\n  \"frames\": [\n" << frames_ << "\n  ]\n}\n";
  return json.good() && sheet_.savePng(dir / (prefix_ + ".png"));
}

bool saveMoveSheet(const std::filesystem::path& dir, const std::string& name, const std::vector<Canvas>& cells) {
  // cells must not be empty, and the first one's size sets the grid for all.
  SheetWriter sheet(name, cells[0].width(), cells[0].height(), static_cast<int>(cells.size()), 1);
  for (std::size_t f = 0; f < cells.size(); ++f) sheet.add("move", 0, static_cast<int>(f), cells[f]);
  return sheet.save(dir);
}

}  // namespace artgen
