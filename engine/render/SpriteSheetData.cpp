// Reading sprite sheet descriptions (the JSON next to a sheet's PNG).
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

namespace {

using nlohmann::json;

// Only a missing or badly typed name, x, y, w or h makes this return false. A malformed pivot or
// border just logs a warning and leaves that member of f at its default, so the frame is still
// used.
bool readFrame(const json& j, const std::string& where, SheetFrameLayout& f) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    log::error(where, ": a frame needs a \"name\"");
    return false;
  }
  f.name = j["name"].get<std::string>();
  for (const char* key : {"x", "y", "w", "h"}) {
    if (!j.contains(key) || !j[key].is_number_integer()) {
      log::error(where, ".", key, ": missing or not an integer (frame \"", f.name, "\")");
      return false;
    }
  }
  f.rect = {j["x"].get<int>(), j["y"].get<int>(), j["w"].get<int>(), j["h"].get<int>()};
  if (auto p = j.find("pivot"); p != j.end()) {
    if (p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number())
      f.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    else
      log::warn(where, ".pivot: expected [x, y], using the centre");
  }
  if (auto b = j.find("border"); b != j.end()) {
    bool ok = b->is_array() && b->size() == 4;
    // The loop stops at the first element that is not an integer, since ok is part of its
    // condition.
    for (std::size_t i = 0; ok && i < 4; ++i) ok = (*b)[i].is_number_integer();
    if (ok) f.border = {(*b)[0].get<int>(), (*b)[1].get<int>(), (*b)[2].get<int>(), (*b)[3].get<int>()};
    else log::warn(where, ".border: expected [left, bottom, right, top], using none");
  }
  return true;
}

}  // namespace

bool readSheetLayout(const std::filesystem::path& file, SheetLayout& out) {
  std::ifstream in(file);
  // With exceptions switched off, bad JSON gives a discarded value. A file that cannot be opened
  // reads as empty input and ends the same way, so the check below covers both.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::error(file.string(), ": not a JSON object");
    return false;
  }
  if (!doc.contains("frames") || !doc["frames"].is_array()) {
    log::error(file.string(), ": \"frames\" is missing or not an array");
    return false;
  }
  auto ppu = doc.find("pixelsPerUnit");
  out.pixelsPerUnit = ppu != doc.end() && ppu->is_number() ? ppu->get<float>() : 16.0f;
  if (out.pixelsPerUnit <= 0) {
    log::warn(file.string(), ": pixelsPerUnit must be positive, using 16");
    out.pixelsPerUnit = 16;
  }
  const json& frames = doc["frames"];
  // A rejected frame is left out and the rest still load, so positions in out.frames can differ
  // from those in the JSON: if frames[1] is bad, frames[2] is stored at index 1. The messages use
  // the JSON index.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SheetFrameLayout f;
    if (readFrame(frames[i], file.string() + ": frames[" + std::to_string(i) + "]", f)) out.frames.push_back(f);
  }
  return true;
}

}  // namespace eng
