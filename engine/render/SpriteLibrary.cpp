#include "engine/render/SpriteLibrary.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {

const char* const kReadOneByOne = "; reading the sprite files one by one";

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool isRgba(const SDL_Surface& image) { return image.format->format == SDL_PIXELFORMAT_RGBA32; }

/// A surface over part of an RGBA32 image's pixels (no copy; the image must outlive it).
SurfacePtr rgbaView(SDL_Surface& image, const SDL_Rect& r) {
  auto* pixels = static_cast<std::uint8_t*>(image.pixels) + r.y * image.pitch + r.x * 4;
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, r.w, r.h, 32, image.pitch, SDL_PIXELFORMAT_RGBA32));
}

std::string spriteName(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::filesystem::path rel = file.lexically_relative(folder);
  rel.replace_extension();
  return rel.generic_string();
}

/// The folder part of a sprite name with a trailing '/', or "" at the top.
std::string folderOf(const std::string& name) {
  auto slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

/// A PNG's width and height from its header chunk, read without decoding the image; nullopt
/// (with the reason) when the file does not start like a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::filesystem::path& file,
                                                              std::string& problem) {
  std::uint8_t head[24] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
    problem = in.is_open() ? "too short for a PNG" : "cannot open it";
    return std::nullopt;
  }
  if (!std::equal(std::begin(kPngSignature), std::end(kPngSignature), head) ||
      !std::equal(head + 12, head + 16, "IHDR")) {
    problem = "not a PNG image";
    return std::nullopt;
  }
  return std::pair{bigEndian(head + 16), bigEndian(head + 20)};
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, int pageSize) : atlas_(renderer, pageSize) {
  SDL_RendererInfo info{};
  if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0)
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  addFlatSquare("__placeholder", {255, 0, 255, 255});
  addFlatSquare("__white", {255, 255, 255, 255});
}

void SpriteLibrary::addFlatSquare(const std::string& name, SDL_Color c) {
  SurfacePtr square(makeRgbaSurface(16, 16));
  SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, c.r, c.g, c.b, c.a));
  addConverted(name, *square, {0.5f, 0.5f}, {}, 16);
}

SpriteId SpriteLibrary::addFrame(SpriteFrame frame) {
  auto id = static_cast<SpriteId>(frames_.size());
  byName_[frame.name] = id;
  frames_.push_back(std::move(frame));
  return id;
}

int SpriteLibrary::largestImageSide() const {
  int side = atlas_.largestFittingSide();
  return maxTextureSize_ > 0 ? std::min(side, maxTextureSize_ - 2) : side;
}

SpriteId SpriteLibrary::addConverted(std::string name, SDL_Surface& rgba, Vec2 pivot, SpriteBorder border,
                                     float ppu) {
  if (std::max(rgba.w, rgba.h) > largestImageSide()) {
    log::error("sprite \"", name, "\" is ", rgba.w, "x", rgba.h, " pixels, larger than an atlas page allows (",
               largestImageSide(), "): drawn as a placeholder");
    return kPlaceholder;
  }
  auto slot = atlas_.add(rgba);
  if (!slot) {
    log::error("sprite \"", name, "\" could not be placed in an atlas page: drawn as a placeholder");
    return kPlaceholder;
  }
  SpriteFrame frame{std::move(name), slot->page, slot->rect, pivot, border, ppu > 0 ? ppu : 16};
  return addFrame(std::move(frame));
}

SpriteId SpriteLibrary::addImage(std::string name, SDL_Surface& image, Vec2 pivot, SpriteBorder border,
                                 float pixelsPerUnit) {
  if (isRgba(image)) return addConverted(std::move(name), image, pivot, border, pixelsPerUnit);
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    log::error("sprite \"", name, "\" could not be converted: ", SDL_GetError());
    return kPlaceholder;
  }
  return addConverted(std::move(name), *rgba, pivot, border, pixelsPerUnit);
}

std::vector<SpriteId> SpriteLibrary::addSheet(const std::string& name, SDL_Surface& image,
                                              const SheetLayout& layout) {
  SurfacePtr converted(isRgba(image) ? nullptr : SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_Surface* rgba = converted ? converted.get() : &image;
  std::vector<SpriteId> ids;
  if (!isRgba(*rgba)) return ids;
  std::string folder = folderOf(name);
  for (const SheetFrameLayout& f : layout.frames) {
    SDL_Rect bounds{0, 0, rgba->w, rgba->h}, cut;
    if (!SDL_IntersectRect(&f.rect, &bounds, &cut) || !SDL_RectEquals(&cut, &f.rect)) {
      log::error("sprite sheet \"", name, "\": frame \"", f.name, "\" lies outside the image");
      ids.push_back(kPlaceholder);
      continue;
    }
    SurfacePtr piece(rgbaView(*rgba, f.rect));
    ids.push_back(piece ? addConverted(folder + f.name, *piece, f.pivot, f.border, layout.pixelsPerUnit) : kPlaceholder);
  }
  sheets_[name] = ids;
  return ids;
}

void SpriteLibrary::defineSheet(std::string name, std::vector<SpriteId> frames) {
  sheets_[std::move(name)] = std::move(frames);
}

// The refusal was the sprite's one line: asking for it later draws the placeholder silently.
void SpriteLibrary::refuse(const std::string& name) { reportedMissing_.insert(name); }

// Decoding costs four bytes a pixel at once (a 16384-pixel square is a gigabyte), so the size
// is checked from the header first.
bool SpriteLibrary::fitsFromHeader(const std::string& name, const std::filesystem::path& file) {
  std::string problem;
  auto size = pngSize(file, problem);
  if (!size) {
    log::error("sprite \"", name, "\": cannot read ", file.string(), ": ", problem, "; drawn as a placeholder");
    return false;
  }
  auto [w, h] = *size;
  if (std::max(w, h) <= static_cast<std::uint32_t>(largestImageSide())) return true;
  log::error("sprite \"", name, "\": ", file.string(), " is ", w, "x", h, " pixels, larger than an atlas page allows (",
             largestImageSide(), "); not decoded, drawn as a placeholder");
  return false;
}

void SpriteLibrary::loadFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::string name = spriteName(folder, file);
  if (!fitsFromHeader(name, file)) return refuse(name);
  SurfacePtr image(IMG_Load(file.string().c_str()));
  if (!image) {
    log::error("sprite \"", name, "\": cannot read ", file.string(), ": ", IMG_GetError());
    return refuse(name);
  }
  addDecoded(name, file, *image);
}

void SpriteLibrary::addDecoded(const std::string& name, const std::filesystem::path& file, SDL_Surface& image) {
  std::filesystem::path sidecar = file;
  sidecar.replace_extension(".json");
  SheetLayout layout;
  if (std::filesystem::exists(sidecar)) {
    if (readSheetLayout(sidecar, layout)) addSheet(name, image, layout);
    return;
  }
  addImage(name, image);
}

namespace {

// The index must list exactly the PNGs of the folder, each with its current size; otherwise
// an image changed after packing and the files are the truth. Answers each file's place in the
// sheet (an empty rectangle for a loose file), or no places when the index does not match.
struct SheetPlaces {
  int side = 0;  // the sheet's side in pixels
  std::vector<SDL_Rect> rects;
};

SheetPlaces matchPackedIndex(const SpriteFolderScan& scan) {
  const std::filesystem::path indexFile = scan.folder / SpriteLibrary::kPackedIndex;
  std::optional<PackedIndex> index = readPackedIndex(indexFile);
  if (!index) {
    log::warn("sprites: ", indexFile.string(), " is unusable", kReadOneByOne);
    return {};
  }
  std::unordered_map<std::string, const PackedImage*> byFile;
  for (const PackedImage& image : index->images) byFile[image.file] = &image;
  std::vector<SDL_Rect> rects;
  std::error_code ec;
  for (const auto& file : scan.files) {
    std::string relative = file.lexically_relative(scan.folder).generic_string();
    auto it = byFile.find(relative);
    if (it == byFile.end() || std::filesystem::file_size(file, ec) != it->second->bytes) {
      log::warn("sprites: ", indexFile.string(), " is out of date with ", relative, kReadOneByOne);
      return {};
    }
    rects.push_back(it->second->loose ? SDL_Rect{} : it->second->rect);
  }
  if (byFile.size() != scan.files.size()) {
    log::warn("sprites: ", indexFile.string(), " lists images that are gone", kReadOneByOne);
    return {};
  }
  return {index->size, std::move(rects)};
}

// Decodes the sheet the index matched; without it (missing, unreadable, another size) the
// files are read one by one.
void decodePackedSheet(SpriteFolderScan& scan, SheetPlaces places) {
  const int side = places.side;
  const std::filesystem::path sheetFile = scan.folder / SpriteLibrary::kPackedSheet;
  std::string problem;
  auto size = pngSize(sheetFile, problem);  // checked before decoding
  bool fits = size && size->first == std::uint32_t(side) && size->second == std::uint32_t(side);
  SurfacePtr sheet(fits ? IMG_Load(sheetFile.string().c_str()) : nullptr);
  if (sheet && !isRgba(*sheet)) sheet.reset(SDL_ConvertSurfaceFormat(sheet.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!sheet) {
    log::warn("sprites: ", sheetFile.string(), " is missing, unreadable or not ", side, " pixels square",
              kReadOneByOne);
    return;
  }
  scan.sheet = std::shared_ptr<SDL_Surface>(sheet.release(), SurfaceDeleter{});
  scan.rects = std::move(places.rects);
}

// The files the sheet does not hold (all of them without a matching index) are decoded here
// too, off the thread that opens the window. Problems are left for the library to find and
// report; so is a file left undecoded because the sheet then failed.
std::vector<std::shared_ptr<SDL_Surface>> decodeLooseFiles(const std::vector<std::filesystem::path>& files,
                                                           const std::vector<SDL_Rect>& inSheet) {
  std::vector<std::shared_ptr<SDL_Surface>> decoded(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i < inSheet.size() && inSheet[i].w != 0) continue;
    std::string problem;
    auto size = pngSize(files[i], problem);
    if (!size || std::max(size->first, size->second) > SpriteFolderScan::kLargestDecodedSide) continue;
    if (SDL_Surface* image = IMG_Load(files[i].string().c_str()))
      decoded[i] = std::shared_ptr<SDL_Surface>(image, SurfaceDeleter{});
  }
  return decoded;
}

}  // namespace

SpriteFolderScan SpriteLibrary::scanFolder(const std::filesystem::path& folder) {
  SpriteFolderScan scan;
  scan.folder = folder;
  std::error_code ec;
  scan.exists = std::filesystem::is_directory(folder, ec);
  if (!scan.exists) return scan;
  const std::filesystem::path packed = folder / kPackedSheet;
  for (auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".png" && entry.path() != packed)
      scan.files.push_back(entry.path());
  std::sort(scan.files.begin(), scan.files.end());  // the same atlas layout on every machine
  SheetPlaces places;
  if (std::filesystem::exists(folder / kPackedIndex, ec)) places = matchPackedIndex(scan);
  // The loose files (the large backdrops) decode on a thread of their own while the sheet
  // decodes on this one.
  auto loose = std::async(std::launch::async, decodeLooseFiles, std::cref(scan.files), places.rects);
  if (!places.rects.empty()) decodePackedSheet(scan, std::move(places));
  scan.decoded = loose.get();
  return scan;
}

int SpriteLibrary::addScanned(const SpriteFolderScan& scan) {
  if (!scan.exists) {
    log::error("sprite folder ", scan.folder.string(), " does not exist");
    return 0;
  }
  std::size_t before = frames_.size();
  for (std::size_t i = 0; i < scan.files.size(); ++i) {
    const std::filesystem::path& file = scan.files[i];
    if (!scan.sheet || scan.rects[i].w == 0) {
      addLoose(scan, i);
      continue;
    }
    SurfacePtr view(rgbaView(*scan.sheet, scan.rects[i]));
    if (view) addDecoded(spriteName(scan.folder, file), file, *view);
  }
  return static_cast<int>(frames_.size() - before);
}

void SpriteLibrary::addLoose(const SpriteFolderScan& scan, std::size_t i) {
  const std::filesystem::path& file = scan.files[i];
  SDL_Surface* image = i < scan.decoded.size() ? scan.decoded[i].get() : nullptr;
  if (image == nullptr) return loadFile(scan.folder, file);
  // The same check from the header as a file read here gets, against this library's pages.
  std::string name = spriteName(scan.folder, file);
  if (!fitsFromHeader(name, file)) return refuse(name);
  addDecoded(name, file, *image);
}

int SpriteLibrary::loadFolder(const std::filesystem::path& folder) { return addScanned(scanFolder(folder)); }

bool SpriteLibrary::adopt(SpriteLibrary&& filled) {
  if (maxTextureSize_ > 0 && filled.atlas_.largestPageSide() > maxTextureSize_) return false;
  atlas_.adopt(std::move(filled.atlas_));
  frames_ = std::move(filled.frames_);
  byName_ = std::move(filled.byName_);
  sheets_ = std::move(filled.sheets_);
  reportedMissing_ = std::move(filled.reportedMissing_);
  return true;
}

SpriteId SpriteLibrary::find(std::string_view name) {
  auto it = byName_.find(std::string(name));
  if (it != byName_.end()) return it->second;
  if (auto s = sheets_.find(std::string(name)); s != sheets_.end() && !s->second.empty()) return s->second[0];
  if (reportedMissing_.insert(std::string(name)).second)
    log::error("sprite \"", name, "\" is missing: drawn as a magenta placeholder");
  return kPlaceholder;
}

const std::vector<SpriteId>* SpriteLibrary::sheet(std::string_view name) const {
  auto it = sheets_.find(std::string(name));
  return it == sheets_.end() ? nullptr : &it->second;
}

}  // namespace eng
