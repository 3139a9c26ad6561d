// Loading sprites and sheets from a folder into atlas pages.
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasPacker.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

// Follows images on their way to drawable sprites: a packer picks spots, an atlas copies pixels
// and their border into pages, and a library names the sprites and reads sheets from JSON
// sidecars. Most tests write PNG files into the fixture's folder, load it, and then inspect
// frames, page pixels, captured log lines or the rendered picture. The last ones fill a library
// that has no renderer and let the fixture's library adopt it, which can be refused when a page is
// too large for the device.
TEST(ShelfPacker, PlacesWithoutOverlapAndRefusesWhatDoesNotFit) {
  ShelfPacker packer(64, 1);
  std::vector<SDL_Rect> placed;
  for (int i = 0; i < 100; ++i) {
    // Widths cycle through 5 to 11 and heights through 4 to 8. As 7 and 5 share no factor, the
    // pairs repeat only after 35 inserts, which gives shelves of mixed heights.
    int w = 5 + i % 7, h = 4 + i % 5;
    auto spot = packer.insert(w, h);
    if (!spot) break;
    // insert() returns the corner of the image itself, so the rectangle is grown by the padding of
    // 1 on each side. Padded rectangles may touch, but they must not overlap.
    SDL_Rect r{spot->x - 1, spot->y - 1, w + 2, h + 2};  // with padding
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, 64);
    EXPECT_LE(r.y + r.h, 64);
    for (const SDL_Rect& other : placed) EXPECT_FALSE(SDL_HasIntersection(&r, &other)) << i;
    placed.push_back(r);
  }
  EXPECT_GT(placed.size(), 30u);
  // A width of 63 needs 65 with its padding, more than the 64 of the page. An empty size is
  // refused too.
  EXPECT_FALSE(packer.insert(63, 10));
  EXPECT_FALSE(packer.insert(0, 10));
}

using SpriteLoading = RenderTest;

TEST_F(SpriteLoading, FolderOfManyImagesPacksIntoOnePageByPathName) {
  for (int i = 0; i < 120; ++i)
    writePng(dir_.path() / (i % 2 ? "enemies" : "items") / ("thing" + std::to_string(i) + ".png"), 8 + i % 24,
             8 + i % 16, {Uint8(i), 50, 200, 255});
  EXPECT_EQ(sprites().loadFolder(dir_.path()), 120);
  EXPECT_EQ(sprites().atlas().pageCount(), 1);
  EXPECT_TRUE(sprites().contains("enemies/thing1"));
  EXPECT_TRUE(sprites().contains("items/thing2"));
  // Image 25 is odd, so it went to "enemies", and it is 9 x 17. Sizes vary with the index, so a
  // name tied to the wrong picture would show up here.
  const SpriteFrame& f = sprites().frame(sprites().find("enemies/thing25"));
  EXPECT_EQ(f.rect.w, 8 + 25 % 24);
  EXPECT_EQ(f.rect.h, 8 + 25 % 16);
}

TEST_F(SpriteLoading, EdgePixelsAreExtrudedIntoThePadding) {
  SpriteId id = addSolid("dot", 4, 4, kRed);
  const SpriteFrame& f = sprites().frame(id);
  const SDL_Surface& page = sprites().atlas().pixels(f.page);
  auto at = [&](int x, int y) {
    // Rows are pitch bytes apart, which may be more than four bytes for each pixel of the width.
    auto* p = static_cast<const std::uint8_t*>(page.pixels) + y * page.pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  EXPECT_COLOR(at(f.rect.x - 1, f.rect.y - 1), kRed);
  EXPECT_COLOR(at(f.rect.x + f.rect.w, f.rect.y + 2), kRed);
  // The border is one pixel wide, so the second pixel past the right edge is still transparent.
  EXPECT_EQ(at(f.rect.x + f.rect.w + 1, f.rect.y).a, 0);
}

// Every pixel of an image with no two alike lands in place, its border repeating the nearest
// edge pixel, and nothing is written beyond the border.
TEST(AtlasCopy, ImagePixelsAndTheirExtrudedBorderLandInPlace) {
  // The 1 x 1 image is the extreme case, where the whole border repeats a single pixel.
  for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {2, 5}, {9, 4}}) {
    // No renderer is given: the test needs just the page's pixels in memory.
    Atlas atlas(nullptr, 64);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(makeRgbaSurface(w, h), SDL_FreeSurface);
    auto pixel = [](const SDL_Surface& s, int x, int y) -> std::uint32_t& {
      return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch)[x];
    };
    // The value 1 + x + 16 * y differs for each pixel as long as the width is at most 16; the
    // largest here is 57, in the 9 x 4 image. It is never 0, so a copied pixel can't be mistaken
    // for an untouched one.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixel(*image, x, y) = 0xff000000u | std::uint32_t(1 + x + 16 * y);
    const std::optional<AtlasSlot> slot = atlas.add(*image);
    ASSERT_TRUE(slot);
    const SDL_Surface& page = atlas.pixels(slot->page);
    const int x0 = slot->rect.x, y0 = slot->rect.y;
    // Running from -1 to w and h takes in the border, and clamping finds the pixel it must repeat:
    // in the 3 x 2 image, x = 3 gives column 2 and y = -1 gives row 0.
    for (int y = -1; y <= h; ++y)
      for (int x = -1; x <= w; ++x)
        EXPECT_EQ(pixel(page, x0 + x, y0 + y), pixel(*image, std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)))
            << w << "x" << h << " at " << x << ", " << y;
    for (int y = -1; y <= h; ++y) EXPECT_EQ(pixel(page, x0 + w + 1, y0 + y), 0u) << w << "x" << h << " row " << y;
  }
}

TEST_F(SpriteLoading, SheetFramesGetNamesPivotsAndBordersFromTheSidecar) {
  writePng(dir_.path() / "enemies" / "slime.png", 32, 16, kGreen);
  // The third frame would span x from 30 to 46 in an image 32 wide, so it can't be cut out.
  std::ofstream(dir_.path() / "enemies" / "slime.json") << R"({"pixelsPerUnit": 32, "frames": [
      {"name": "slime_0", "x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 0], "border": [1, 2, 3, 4]},
      {"name": "slime_1", "x": 16, "y": 0, "w": 16, "h": 16},
      {"name": "outside", "x": 30, "y": 0, "w": 16, "h": 16}]})";
  log::Capture capture;
  sprites().loadFolder(dir_.path());
  const auto* sheet = sprites().sheet("enemies/slime");
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->size(), 3u);
  EXPECT_EQ((*sheet)[0], sprites().find("enemies/slime_0"));
  // The bad frame keeps its place in the sheet as a placeholder, so the indices of the other
  // frames do not shift.
  EXPECT_EQ((*sheet)[2], SpriteLibrary::kPlaceholder);
  EXPECT_TRUE(capture.contains("outside"));
  const SpriteFrame& f = sprites().frame((*sheet)[0]);
  EXPECT_EQ(f.pivot, (Vec2{0.5f, 0}));
  // The second number of "border" is the bottom and the fourth is the top.
  EXPECT_EQ(f.border.bottom, 2);
  EXPECT_EQ(f.border.top, 4);
  // 16 pixels at 32 pixels per unit make half a unit.
  EXPECT_EQ(f.sizeInUnits(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sprites().find("enemies/slime"), (*sheet)[0]);  // a sheet's name gives its first frame
}

TEST_F(SpriteLoading, BadSidecarIsReportedWithItsFileAndSkipped) {
  writePng(dir_.path() / "broken.png", 16, 16, kRed);
  // This sidecar is valid JSON with a wrong type inside, so the report can name the exact field.
  // The other one fails to parse, so just its file name is expected.
  std::ofstream(dir_.path() / "broken.json") << R"({"frames": [{"name": "a", "x": "zero"}]})";
  writePng(dir_.path() / "garbage.png", 16, 16, kRed);
  std::ofstream(dir_.path() / "garbage.json") << "{not json";
  log::Capture capture;
  sprites().loadFolder(dir_.path());
  EXPECT_TRUE(capture.contains("broken.json: frames[0].x"));
  EXPECT_TRUE(capture.contains("garbage.json"));
  EXPECT_FALSE(sprites().contains("a"));
}

// A valid black-and-white PNG of any size, a few kilobytes on disk: one bit a pixel, every
// row the same zeros, deflated.
void writeBlankPng(const std::filesystem::path& file, std::uint32_t side) {
  auto bigEndian = [](std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
  };
  auto chunk = [&](std::string& out, const char* type, const std::string& data) {
    bigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum of a PNG chunk covers its type and data but not its length, hence the joined
    // body.
    std::string body = type + data;
    out += body;
    bigEndian(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                     static_cast<uInt>(body.size()))));
  };
  std::string header;
  bigEndian(header, side);
  bigEndian(header, side);
  // The braces build a string of five bytes, zeros included. A plain literal converted to a string
  // would end at the first zero.
  header += std::string{1, 0, 0, 0, 0};  // 1 bit, greyscale, deflate, no filter, not interlaced
  // Each row is one filter byte followed by the pixels, eight to a byte and rounded up: a side of
  // 600 gives 75 + 1 bytes.
  std::vector<Bytef> row((side + 7) / 8 + 1, 0), packed(1 << 16);
  std::string pixels;
  z_stream z{};
  deflateInit(&z, Z_BEST_SPEED);
  // There is one pass more than there are rows. The last has no input and asks deflate to finish,
  // which writes out what it still holds.
  for (std::uint32_t y = 0; y <= side; ++y) {
    z.next_in = row.data();
    z.avail_in = y < side ? static_cast<uInt>(row.size()) : 0;
    // A completely filled output buffer means that deflate may have more to give, so it is called
    // again until some room is left.
    do {
      z.next_out = packed.data();
      z.avail_out = static_cast<uInt>(packed.size());
      deflate(&z, y < side ? Z_NO_FLUSH : Z_FINISH);
      pixels.append(reinterpret_cast<char*>(packed.data()), packed.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  std::string png = "\x89PNG\r\n\x1a\n";
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", pixels);
  chunk(png, "IEND", "");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << png;
}

TEST_F(SpriteLoading, ImagesLargerThanAPageAreRefusedFromTheirHeader) {
  // Decoded to four bytes a pixel this image would take a gibibyte, which is why its size has to
  // be judged from the header.
  writeBlankPng(dir_.path() / "huge.png", 16384);
  writeBlankPng(dir_.path() / "page.png", 2046);  // just fits a 2048 page with its border
  std::ofstream(dir_.path() / "fake.png") << "GIF89a: a picture of another kind";
  log::Capture capture;
  EXPECT_EQ(sprites().loadFolder(dir_.path()), 1);
  EXPECT_LT(std::filesystem::file_size(dir_.path() / "huge.png"), 200'000u) << "tiny on disk";
  EXPECT_TRUE(sprites().contains("page"));
  EXPECT_TRUE(capture.contains("huge.png is 16384x16384 pixels, larger than an atlas page allows (2046); not decoded"));
  EXPECT_TRUE(capture.contains("fake.png: not a PNG image"));
  EXPECT_EQ(sprites().find("huge"), SpriteLibrary::kPlaceholder);
  EXPECT_EQ(capture.count("huge"), 1u) << "one line, also when the sprite is asked for";
}

TEST_F(SpriteLoading, ImageLargerThanTheDeviceAllowsIsRefused) {
  sprites().setMaxTextureSize(64);
  log::Capture capture;
  EXPECT_EQ(addSolid("huge", 100, 20, kRed), SpriteLibrary::kPlaceholder);
  EXPECT_TRUE(capture.contains("\"huge\""));
  EXPECT_TRUE(capture.contains("larger than an atlas page allows"));
  EXPECT_NE(addSolid("small", 20, 20, kRed), SpriteLibrary::kPlaceholder);
}

// Start-up fills a library on another thread, with no renderer, and the renderer's library takes
// it over: the sprites keep their names and draw from the taken pages.
TEST_F(SpriteLoading, ALibraryFilledOnAnotherThreadIsAdoptedAndDraws) {
  writePng(dir_.path() / "items" / "gem.png", 16, 16, kRed);
  writePng(dir_.path() / "items" / "leaf.png", 8, 8, kBlue);
  // The folder is copied into the task, which works on a library of its own and so shares no state
  // with the fixture while it runs.
  auto filled = std::async(std::launch::async, [folder = dir_.path()] {
    auto library = std::make_unique<SpriteLibrary>(nullptr);
    library->loadFolder(folder);
    return library;
  });
  // get() waits for the loading to end, and the library it returns lives until adopt() is done
  // with it.
  ASSERT_TRUE(sprites().adopt(std::move(*filled.get())));
  EXPECT_TRUE(sprites().contains("items/leaf"));
  // The built-in white sprite keeps its fixed id after the take-over.
  EXPECT_EQ(sprites().find("__white"), SpriteLibrary::kWhite);
  spriteAt("items/gem", {0, 0});
  frame();
  EXPECT_COLOR(pixelAtWorld({0, 0}), kRed);
}

TEST_F(SpriteLoading, APreparedTextureIsTakenByTheFirstPageOfItsSideAndDrawn) {
  writeBlankPng(dir_.path() / "wide.png", 600);  // its page is 1024 pixels
  writePng(dir_.path() / "gem.png", 16, 16, kRed);
  SpriteLibrary filled(nullptr);
  filled.loadFolder(dir_.path());
  // The texture is made before the adoption, so that it is waiting when the page of the same side
  // comes in. "gem" lands on that page too, which lets a small sprite prove the match.
  SDL_Texture* prepared = sprites().atlas().prepareTexture(1024);
  ASSERT_NE(prepared, nullptr);
  ASSERT_TRUE(sprites().adopt(std::move(filled)));
  const SpriteFrame& gem = sprites().frame(sprites().find("gem"));
  EXPECT_EQ(sprites().atlas().texture(gem.page), prepared);
  spriteAt("gem", {0, 0});
  frame();
  EXPECT_COLOR(pixelAtWorld({0, 0}), kRed) << "the whole page is uploaded into the prepared texture";
}

TEST_F(SpriteLoading, PagesLargerThanTheDeviceAllowsAreNotAdopted) {
  writeBlankPng(dir_.path() / "wide.png", 600);  // its page is 1024 pixels
  SpriteLibrary filled(nullptr);
  filled.loadFolder(dir_.path());
  sprites().setMaxTextureSize(512);
  // A refused adoption must leave the source library whole, because the same object is offered
  // again below once the limit is raised to 1024.
  EXPECT_FALSE(sprites().adopt(std::move(filled)));
  EXPECT_FALSE(sprites().contains("wide"));
  sprites().setMaxTextureSize(1024);
  EXPECT_TRUE(sprites().adopt(std::move(filled)));
  EXPECT_TRUE(sprites().contains("wide"));
}

}  // namespace
}  // namespace eng::testing
