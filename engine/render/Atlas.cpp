/*
 * Packs images into square pages of pixels in main memory and brings the textures up to date only
 * when they are asked for. add() takes the first page with room, growing pages as needed, and
 * copies the image in with a border, noting the touched area as dirty. texture() makes a missing
 * texture and uploads just that area. Because the pixels stay in memory, textures can be thrown
 * away and rebuilt, as rebind() and grow() do. A grown page's old texture waits in retired_ until
 * it is released.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <bit>

namespace eng {

namespace {
constexpr int kPadding = 1;
// Pages start this small and double as they fill, up to the atlas's page size: a blank
// 2048 page costs 16 MB to clear and a texture of that size to allocate.
constexpr int kFirstPageSize = 256;

std::uint32_t* row(SDL_Surface& s, int y) {
  // The pitch counts bytes and may exceed 4 * w, so the row is found in bytes before the cast.
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch);
}
const std::uint32_t* row(const SDL_Surface& s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
}
}  // namespace

SDL_Surface* makeRgbaSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);  // SDL clears it
}

Atlas::Page::~Page() {
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (pixels != nullptr) SDL_FreeSurface(pixels);
}

Atlas::Atlas(SDL_Renderer* renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {}
Atlas::~Atlas() {
  releaseRetired();
  dropSpare();
}

SDL_Texture* Atlas::prepareTexture(int side) {
  // An existing spare is returned whatever its side; dropSpare() has to come first to get another
  // size.
  if (renderer_ == nullptr || spare_ != nullptr) return spare_;
  spare_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
  spareSide_ = side;
  return spare_;
}

void Atlas::dropSpare() {
  if (spare_ != nullptr) SDL_DestroyTexture(spare_);
  spare_ = nullptr;
}

void Atlas::releaseRetired() {
  for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
  retired_.clear();
}

Atlas::Page& Atlas::newPage(int size) {
  auto page = std::make_unique<Page>();
  page->pixels = makeRgbaSurface(size, size);
  page->packer = ShelfPacker(size, kPadding);
  // A new page is blank: only what is copied into it is uploaded (a whole 2048 page is 16 MB).
  // Its texture is made when it is first drawn, at the size the page has grown to by then.
  page->dirty = {0, 0, 0, 0};
  pages_.push_back(std::move(page));
  return *pages_.back();
}

void Atlas::makeTexture(Page& page) {
  const int size = page.pixels->w;
  // The swap hands the spare over to the page. Since page.texture is null on entry, spare_ ends up
  // null and the texture has one owner.
  if (spare_ != nullptr && spareSide_ == size) std::swap(page.texture, spare_);
  else page.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
  if (page.texture != nullptr) SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
}

// With a page size of 2048 this is 2046.
int Atlas::largestFittingSide() const { return pageSize_ - 2 * kPadding; }

void Atlas::rebind(SDL_Renderer* renderer) {
  releaseRetired();
  // A texture works only with the renderer that made it, so the spare survives only if the
  // renderer stays the same.
  if (renderer != renderer_) dropSpare();
  renderer_ = renderer;
  for (auto& page : pages_) {
    if (page->texture != nullptr) SDL_DestroyTexture(page->texture);
    page->texture = nullptr;
    page->dirty = {0, 0, page->pixels->w, page->pixels->h};  // the next texture gets every pixel
  }
}

void Atlas::adopt(Atlas&& filled) {
  // The assignment destroys this atlas's former pages with their surfaces and textures, so slots
  // from them no longer apply.
  pages_ = std::move(filled.pages_);
  filled.pages_.clear();
  pageSize_ = filled.pageSize_;
  // The adopted pages lose the textures they came with and get new ones from this renderer when
  // next asked for.
  rebind(renderer_);  // also frees this atlas's retired textures
  // makeTexture() takes the spare only for a page of exactly its side; with no such page it would
  // just hold memory.
  if (std::none_of(pages_.begin(), pages_.end(), [&](const auto& page) { return page->pixels->w == spareSide_; }))
    dropSpare();
}

int Atlas::largestPageSide() const {
  int side = 0;
  for (const auto& page : pages_) side = std::max(side, page->pixels->w);
  return side;
}

std::optional<PackedRect> Atlas::placeGrowing(Page& page, int w, int h) {
  for (;;) {
    if (auto spot = page.packer.insert(w, h)) return spot;
    int size = page.pixels->w;
    // Doubles up to the limit: 256, 512, 1024 and so on, with the last step cut to pageSize_. A
    // page already at or above the limit does not grow.
    if (size >= pageSize_ || !grow(page, std::min(size * 2, pageSize_))) return std::nullopt;
  }
}

bool Atlas::grow(Page& page, int size) {
  SDL_Surface* larger = makeRgbaSurface(size, size);
  // The old surface is still in place here, so a failed allocation leaves the page as it was.
  if (larger == nullptr) return false;
  const SDL_Surface& old = *page.pixels;
  // Copied row by row because the two pitches differ. Pixels keep their coordinates, so slots
  // already handed out still point at their images.
  for (int y = 0; y < old.h; ++y) std::copy(row(old, y), row(old, y) + old.w, row(*larger, y));
  SDL_Rect used{0, 0, old.w, old.h};
  SDL_FreeSurface(page.pixels);
  page.pixels = larger;
  page.packer.grow(size);
  if (page.texture != nullptr) retired_.push_back(page.texture);
  page.texture = nullptr;  // made anew, at this size, when next drawn
  // This replaces any smaller dirty area: the next texture starts with nothing, so all old pixels
  // must go up again.
  page.dirty = used;       // the new part is blank
  return true;
}

std::optional<AtlasSlot> Atlas::add(const SDL_Surface& image) {
  int w = image.w, h = image.h;
  if (w <= 0 || h <= 0) return std::nullopt;
  // Each existing page may grow to its limit before the next is tried, so a new page is opened
  // only when none can take the image.
  for (int i = 0; i < pageCount(); ++i) {
    if (auto spot = placeGrowing(*pages_[i], w, h)) {
      copyExtruded(*pages_[i], image, spot->x, spot->y);
      return AtlasSlot{i, {spot->x, spot->y, w, h}};
    }
  }
  // A 300 x 100 image needs 302 and gets a 512 page, if the limit allows. One of 3000 with a limit
  // of 2048 gets a page of its own, 3002 wide.
  int needed = std::max(w, h) + 2 * kPadding;
  int fitting = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(kFirstPageSize, needed))));
  int size = needed > pageSize_ ? needed : std::min(pageSize_, fitting);
  Page& page = newPage(size);
  if (page.pixels == nullptr) {
    // The page is already in the list and has to go, since the other methods read its pixels
    // without a check.
    pages_.pop_back();
    return std::nullopt;
  }
  auto spot = placeGrowing(page, w, h);
  copyExtruded(page, image, spot->x, spot->y);
  return AtlasSlot{pageCount() - 1, {spot->x, spot->y, w, h}};
}

// Repeats the outer pixels one step beyond the image, so filtering at its edge blends with its own
// colours and not a neighbour's. Pixels are copied as they are, so the image must be 32-bit in the
// page's RGBA32 order.
void Atlas::copyExtruded(Page& page, const SDL_Surface& image, int x, int y) {
  SDL_Surface& dst = *page.pixels;
  int w = image.w, h = image.h;
  for (int sy = -kPadding; sy < h + kPadding; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    // Row -1 reads the first row of the image and row h the last.
    const std::uint32_t* src = row(image, std::clamp(sy, 0, h - 1));
    std::uint32_t* out = row(dst, dy) + x;  // column sx of the image
    // The columns inside the page: the border repeats the edge pixels, the middle is a copy.
    const int from = std::max(-kPadding, -x), to = std::min(w + kPadding, dst.w - x);
    const int copyFrom = std::max(from, 0), copyTo = std::min(to, w);
    for (int sx = from; sx < std::min(to, 0); ++sx) out[sx] = src[0];
    if (copyTo > copyFrom) std::copy(src + copyFrom, src + copyTo, out + copyFrom);
    for (int sx = std::max(from, w); sx < to; ++sx) out[sx] = src[w - 1];
  }
  markDirty(page, {x - kPadding, y - kPadding, w + 2 * kPadding, h + 2 * kPadding});
}

// Keeps one rectangle for each page: two small changes far apart also upload what lies between
// them.
void Atlas::markDirty(Page& page, SDL_Rect r) {
  SDL_Rect bounds{0, 0, page.pixels->w, page.pixels->h};
  // The border of an image at the page's edge can reach outside, where there are no pixels to
  // upload.
  SDL_IntersectRect(&r, &bounds, &r);
  if (SDL_RectEmpty(&page.dirty)) page.dirty = r;
  else SDL_UnionRect(&page.dirty, &r, &page.dirty);
}

SDL_Texture* Atlas::texture(int page) {
  if (page < 0 || page >= pageCount()) return nullptr;
  Page& p = *pages_[page];
  if (p.texture == nullptr && renderer_ != nullptr) makeTexture(p);
  if (p.texture != nullptr && !SDL_RectEmpty(&p.dirty)) {
    // Points at the first dirty pixel, 4 bytes each; the full pitch then lets SDL step from row to
    // row within the page.
    const std::uint8_t* start =
        static_cast<const std::uint8_t*>(p.pixels->pixels) + p.dirty.y * p.pixels->pitch + p.dirty.x * 4;
    SDL_UpdateTexture(p.texture, &p.dirty, start, p.pixels->pitch);
    // Cleared only after an upload, so changes made while there is no texture wait for a later
    // call.
    p.dirty = {0, 0, 0, 0};
  }
  return p.texture;
}

// Frees all the space in the page at once, so slots handed out for it must no longer be drawn. The
// page keeps its size and its texture.
void Atlas::clearPage(int page) {
  if (page < 0 || page >= pageCount()) return;
  Page& p = *pages_[page];
  p.packer.reset();
  SDL_FillRect(p.pixels, nullptr, 0);
  // The texture still shows the old images, so the blank pixels have to be uploaded over all of
  // it.
  p.dirty = {0, 0, p.pixels->w, p.pixels->h};
}

}  // namespace eng
