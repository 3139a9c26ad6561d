#pragma once
// Texture atlas pages: images are copied into RGBA pages (with their edge pixels extruded into
// a one-pixel border so nearest sampling never bleeds) and uploaded to the GPU when they
// change. A page starts small and doubles, up to the page size, as it fills; what is placed
// keeps its place. The page pixels stay in memory for effects that read them.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/AtlasPacker.h"

namespace eng {

struct AtlasSlot {
  int page = 0;
  SDL_Rect rect{};  // the image inside its page, in pixels
};

class Atlas {
 public:
  /// renderer may be null (pixels only, nothing uploaded).
  Atlas(SDL_Renderer* renderer, int pageSize);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  /// Copies an RGBA32 image into a page; an image larger than a page gets a page of its own.
  std::optional<AtlasSlot> add(const SDL_Surface& image);
  /// The page's texture (made on the first call, and after the page grows), with its pending
  /// changes uploaded.
  SDL_Texture* texture(int page);
  const SDL_Surface& pixels(int page) const { return *pages_[page]->pixels; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int pageSize() const { return pageSize_; }
  /// The largest image side that fits a page of the usual size with its border.
  int largestFittingSide() const;
  /// Makes the textures anew for another renderer (pixels are kept).
  void rebind(SDL_Renderer* renderer);
  /// Takes over the pages of an atlas filled without a renderer (on another thread, say); this
  /// atlas's own pages are dropped and the taken ones get textures from this one's renderer.
  void adopt(Atlas&& filled);
  /// The largest side of any page, in pixels (0 without pages).
  int largestPageSide() const;
  /// Makes a blank texture of that side now for the first page of that side to take when it is
  /// drawn: start-up makes it while the sprites are still being packed, instead of in the first
  /// frame (a software driver clears a 2048 texture's 16 MB itself). Dropped by adopt() when no
  /// adopted page has that side. Answers the texture (null when none could be made).
  SDL_Texture* prepareTexture(int side);
  /// Drops the pages after the first n.
  void keepPages(int n) {
    if (n < pageCount()) pages_.resize(n);
  }
  /// Forgets everything on one page (its slots become invalid).
  void clearPage(int page);
  /// Frees the textures of pages that grew since the last call. A page that grows gets a new
  /// texture when next drawn, but rectangles queued earlier in the frame still name the old
  /// one: it lives on until the frame has been drawn.
  void releaseRetired();

 private:
  struct Page {
    SDL_Surface* pixels = nullptr;
    SDL_Texture* texture = nullptr;
    ShelfPacker packer{0, 0};
    SDL_Rect dirty{0, 0, 0, 0};
    ~Page();
  };
  Page& newPage(int size);
  /// Finds room on a page, doubling it (up to the page size) while it is too full.
  std::optional<PackedRect> placeGrowing(Page& page, int w, int h);
  bool grow(Page& page, int size);
  /// A blank texture of the page's size (the renderer is set).
  void makeTexture(Page& page);
  void dropSpare();
  void copyExtruded(Page& page, const SDL_Surface& image, int x, int y);
  static void markDirty(Page& page, SDL_Rect r);

  SDL_Renderer* renderer_;
  int pageSize_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::vector<SDL_Texture*> retired_;
  SDL_Texture* spare_ = nullptr;  // from prepareTexture, not yet taken
  int spareSide_ = 0;
};

/// A new blank RGBA32 surface (the pixel format every atlas and effect uses).
SDL_Surface* makeRgbaSurface(int w, int h);

}  // namespace eng
