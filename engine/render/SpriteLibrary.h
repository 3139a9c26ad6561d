#pragma once
// Every sprite of the game by name ("enemies/slime"), packed into a few atlas pages.
// Names are resolved once to a SpriteId; drawing then needs no lookup.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

namespace eng {

using SpriteId = std::uint32_t;

/// Nine-slice borders in pixels: left, bottom, right, top.
struct SpriteBorder {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct SpriteFrame {
  std::string name;
  int page = 0;
  SDL_Rect rect{};               // pixels inside its atlas page
  Vec2 pivot{0.5f, 0.5f};        // fraction of the size, y up from the bottom edge
  SpriteBorder border;
  float pixelsPerUnit = 16;
  Vec2 sizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

/// One frame of a sprite sheet as its sidecar JSON describes it (x, y from the top-left).
struct SheetFrameLayout {
  std::string name;
  SDL_Rect rect{};
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border;
};

struct SheetLayout {
  std::vector<SheetFrameLayout> frames;
  float pixelsPerUnit = 16;
};

/// Reads a sheet's sidecar JSON; logs (file and field) and answers false when it is unusable.
bool readSheetLayout(const std::filesystem::path& file, SheetLayout& out);

/// One image of the packed sheet: its file under the sprites folder (with its size in bytes,
/// to tell a sheet packed from older images) and where it lies in the sheet; a loose image
/// (too large for the sheet, a backdrop say) is read from its own file.
struct PackedImage {
  std::string file;
  std::uintmax_t bytes = 0;
  bool loose = false;
  SDL_Rect rect{};
};

struct PackedIndex {
  int size = 0;  // the sheet's side in pixels
  std::vector<PackedImage> images;
};

/// Reads the packed sheet's index; logs (file and field) and answers nullopt when unusable.
std::optional<PackedIndex> readPackedIndex(const std::filesystem::path& file);

/// What loading a sprites folder reads from disk before anything goes into the atlas: the
/// PNG files in order and, when the packed sheet matches them, the decoded sheet and each
/// file's place in it; the files the sheet does not hold are decoded too.
struct SpriteFolderScan {
  /// Files no larger than this a side are decoded by the scan; larger ones (refused by any
  /// atlas page of the default size) are left to the library, which checks them first.
  static constexpr std::uint32_t kLargestDecodedSide = 2046;

  std::filesystem::path folder;
  bool exists = false;
  std::vector<std::filesystem::path> files;
  std::shared_ptr<SDL_Surface> sheet;  // RGBA32; null: read the files one by one
  std::vector<SDL_Rect> rects;         // for each file, with the sheet; empty: a loose file
  /// For each file the sheet does not hold, its decoded image; null: the library reads it
  /// (too large, unreadable: it says why).
  std::vector<std::shared_ptr<SDL_Surface>> decoded;
};

class SpriteLibrary {
 public:
  static constexpr SpriteId kPlaceholder = 0;  // a magenta square
  static constexpr SpriteId kWhite = 1;        // a white square, for flat fills

  explicit SpriteLibrary(SDL_Renderer* renderer, int pageSize = 2048);

  /// The sheet the art tool packs every PNG of the sprites folder into, and its index.
  static constexpr const char* kPackedSheet = "packed.png";
  static constexpr const char* kPackedIndex = "packed.index.json";

  /// Loads every PNG under the folder; a PNG with a JSON of the same name is a sheet.
  /// With a packed sheet that matches the files, the images are cut from it (one decode
  /// instead of one a file); a bad or outdated one is logged and the files are read one by one.
  /// Answers how many sprites were added. A library made without a renderer may load on any
  /// thread: start-up fills one while the window opens and the main library adopts it.
  int loadFolder(const std::filesystem::path& folder);
  /// Takes over every sprite, sheet and atlas page of a library filled without a renderer;
  /// what this one held is dropped. Answers false, taking nothing, when a page of the filled
  /// one is larger than this renderer's textures may be (it must then load for itself).
  bool adopt(SpriteLibrary&& filled);
  /// Adds an image (any pixel format) as one sprite; answers the placeholder if refused.
  SpriteId addImage(std::string name, SDL_Surface& image, Vec2 pivot = {0.5f, 0.5f},
                    SpriteBorder border = {}, float pixelsPerUnit = 16);
  /// Adds the frames of a sheet image; the sheet's name lists them in order.
  std::vector<SpriteId> addSheet(const std::string& name, SDL_Surface& image, const SheetLayout& layout);
  /// Names an ordered list of sprites as a sheet (for inline text sprites and particles).
  void defineSheet(std::string name, std::vector<SpriteId> frames);

  /// The sprite of that name; an unknown name logs once and answers the placeholder.
  SpriteId find(std::string_view name);
  bool contains(std::string_view name) const { return byName_.count(std::string(name)) != 0; }
  /// The frames of a sheet, or nullptr (a plain sprite's name gives nullptr too).
  const std::vector<SpriteId>* sheet(std::string_view name) const;
  const SpriteFrame& frame(SpriteId id) const { return frames_[id < frames_.size() ? id : kPlaceholder]; }
  std::size_t size() const { return frames_.size(); }

  Atlas& atlas() { return atlas_; }
  SDL_Texture* texture(SpriteId id) { return atlas_.texture(frame(id).page); }
  /// The largest texture side the device accepts (0: no limit known).
  int maxTextureSize() const { return maxTextureSize_; }
  void setMaxTextureSize(int pixels) { maxTextureSize_ = pixels; }
  /// The largest image side a sprite may have: it fits an atlas page with its border, and the
  /// device's textures. Larger image files are refused from their header, before decoding.
  int largestImageSide() const;

 private:
  /// The two halves of loadFolder: reading the folder (logs what is wrong with the packed
  /// sheet) and adding what was read.
  static SpriteFolderScan scanFolder(const std::filesystem::path& folder);
  int addScanned(const SpriteFolderScan& scan);
  SpriteId addFrame(SpriteFrame frame);
  SpriteId addConverted(std::string name, SDL_Surface& rgba, Vec2 pivot, SpriteBorder border, float ppu);
  void addFlatSquare(const std::string& name, SDL_Color color);
  void loadFile(const std::filesystem::path& folder, const std::filesystem::path& file);
  /// A file of the scan the packed sheet does not hold: its image decoded by the scan, else read now.
  void addLoose(const SpriteFolderScan& scan, std::size_t i);
  void addDecoded(const std::string& name, const std::filesystem::path& file, SDL_Surface& image);
  bool fitsFromHeader(const std::string& name, const std::filesystem::path& file);
  void refuse(const std::string& name);

  Atlas atlas_;
  int maxTextureSize_ = 0;
  std::vector<SpriteFrame> frames_;
  std::unordered_map<std::string, SpriteId> byName_;
  std::unordered_map<std::string, std::vector<SpriteId>> sheets_;
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace eng
