// Reading the index of the packed sprite sheet that the art tool writes next to the sprites.
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/MemberReader.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

namespace {

constexpr int kMaxSheetSide = 4096;  // 64 MB decoded at most

/// A whole number in [min, max] from a member, or nullopt with a line naming the field.
std::optional<std::int64_t> boundedInteger(const Value& object, const std::string& where, std::string_view key,
                                           std::int64_t min, std::int64_t max) {
  // The type is checked before the value is read, and a missing member is an error like a wrong
  // one: there is no default.
  const Value* v = object.find(key);
  if (v == nullptr || !v->isInt() || v->asInt() < min || v->asInt() > max) {
    log::error(where, ": ", key, ": expected a whole number from ", min, " to ", max);
    return std::nullopt;
  }
  return v->asInt();
}

// Reads one entry of the index. A loose image needs only its file name and byte count and keeps
// the default rectangle; any other must also lie wholly inside the sheet.
std::optional<PackedImage> readImage(const Value& item, const std::string& where, int sheetSide) {
  if (!item.isObject() || item.find("file") == nullptr || !item.find("file")->isString() ||
      item.getString("file").empty()) {
    log::error(where, ": file: expected the image's file name");
    return std::nullopt;
  }
  PackedImage image;
  image.file = item.getString("file");
  // Both kinds of image need this, so it is read before they part; a fault is logged here but
  // acted on in each branch.
  auto bytes = boundedInteger(item, where, "bytes", 0, std::numeric_limits<std::int32_t>::max());
  if (const Value* loose = item.find("loose"); loose != nullptr && loose->isBool() && loose->asBool()) {
    if (!bytes) return std::nullopt;
    image.bytes = static_cast<std::uintmax_t>(*bytes);
    image.loose = true;
    return image;
  }
  // These are all read before the check below, so one run logs every faulty number of the entry.
  auto x = boundedInteger(item, where, "x", 0, sheetSide - 1), y = boundedInteger(item, where, "y", 0, sheetSide - 1);
  auto w = boundedInteger(item, where, "w", 1, sheetSide), h = boundedInteger(item, where, "h", 1, sheetSide);
  if (!bytes || !x || !y || !w || !h) return std::nullopt;
  // Values can each be in range and still stick out together: on a 1024 pixel sheet, x 1000 with w
  // 100 ends at 1100.
  if (*x + *w > sheetSide || *y + *h > sheetSide) {
    log::error(where, ": the image lies outside the ", sheetSide, " pixel sheet");
    return std::nullopt;
  }
  image.bytes = static_cast<std::uintmax_t>(*bytes);
  image.rect = {static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*w), static_cast<int>(*h)};
  return image;
}

}  // namespace

// The index is read whole or not at all: one bad entry makes the result nullopt. Images keep their
// order in the file.
std::optional<PackedIndex> readPackedIndex(const std::filesystem::path& file) {
  std::optional<Value> root = loadJsonFile(file);
  if (!root) return std::nullopt;  // the loader named the file and the fault
  const std::string where = file.string();
  if (!root->isObject()) {
    log::error(where, ": expected an object, found ", root->typeName());
    return std::nullopt;
  }
  auto side = boundedInteger(*root, where, "size", 1, kMaxSheetSide);
  const Value* images = root->find("images");
  if (images == nullptr || !images->isArray()) {
    log::error(where, ": images: expected an array");
    return std::nullopt;
  }
  // Tested only after images has been checked, so faults in both members get logged. The entries
  // need the size for their own bounds.
  if (!side) return std::nullopt;
  PackedIndex index;
  index.size = static_cast<int>(*side);
  for (std::size_t i = 0; i < images->size(); ++i) {
    auto image = readImage((*images)[i], where + ": " + itemPath("images", i), index.size);
    if (!image) return std::nullopt;
    index.images.push_back(std::move(*image));
  }
  return index;
}

}  // namespace eng
