// Sprites cut from the packed sheet the art tool writes, and the fall-back to the files when
// its index is bad or out of date.
#include <fstream>
#include <functional>

#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

// One image of the index: its path inside the folder and its place in the sheet. The byte count is
// left out because index() reads it from the file on disk.
struct Entry {
  std::string file;
  SDL_Rect rect;
};

// The files are red; the sheet holds the same images in blue, so a pixel tells which was read.
class PackedSheet : public RenderTest {
 protected:
  // Three images make four sprites, since c.json splits the 8 pixel wide c.png into two frames. No
  // index is written here, so each test must call writeIndex() before it loads the folder.
  PackedSheet() {
    writePng(dir_.path() / "items" / "a.png", 4, 4, kRed);
    writePng(dir_.path() / "b.png", 2, 3, kRed);
    writePng(dir_.path() / "items" / "c.png", 8, 4, kRed);
    std::ofstream(dir_.path() / "items" / "c.json")
        << R"({"frames": [{"name": "c_0", "x": 0, "y": 0, "w": 4, "h": 4}, {"name": "c_1", "x": 4, "y": 0, "w": 4, "h": 4}]})";
    writePng(dir_.path() / SpriteLibrary::kPackedSheet, 16, 16, kBlue);
  }

  std::uintmax_t bytes(const std::string& file) const { return std::filesystem::file_size(dir_.path() / file); }

  // Writes the index with the true byte count of each file, so by default it matches the folder.
  // The files must exist, as file_size throws on a missing one. `size` changes just the number in
  // the text, not the sheet image, and `extraBytes` is added to the first entry alone.
  std::string index(const std::vector<Entry>& entries, int size = 16, int extraBytes = 0) const {
    std::string text = "{\"size\": " + std::to_string(size) + ", \"images\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      text += (i ? ", " : "") + std::string("{\"file\": \"") + e.file + "\", \"bytes\": " +
              std::to_string(bytes(e.file) + (i == 0 ? extraBytes : 0)) + ", \"x\": " + std::to_string(e.rect.x) +
              ", \"y\": " + std::to_string(e.rect.y) + ", \"w\": " + std::to_string(e.rect.w) +
              ", \"h\": " + std::to_string(e.rect.h) + "}";
    }
    return text + "]}";
  }

  // The places fit the 16 pixel sheet without overlapping; c.png, for one, covers x 1 to 9 and y 8
  // to 12. Tests rely on the order: b.png is entry 0 and items/a.png is entry 1.
  std::vector<Entry> entries() const {
    return {{"b.png", {8, 1, 2, 3}}, {"items/a.png", {1, 1, 4, 4}}, {"items/c.png", {1, 8, 8, 4}}};
  }

  void writeIndex(const std::string& text) { std::ofstream(dir_.path() / SpriteLibrary::kPackedIndex) << text; }

  // Reads the top left pixel of the sprite's frame straight from the atlas page in memory, so
  // nothing has to be drawn. It takes pixels as four bytes in red, green, blue, alpha order and
  // steps rows by the pitch.
  static SDL_Color colourOf(SpriteLibrary& library, const std::string& sprite) {
    const SpriteFrame& f = library.frame(library.find(sprite));
    const SDL_Surface& page = library.atlas().pixels(f.page);
    auto* p = static_cast<const std::uint8_t*>(page.pixels) + f.rect.y * page.pitch + f.rect.x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // Hides the base fixture's member of the same name, so the paths in this class and its tests
  // lead to this folder.
  TempDir dir_{"orbit-packed"};
};

TEST_F(PackedSheet, MatchingSheetGivesEverySpriteAndSheetFrameFromOneImage) {
  writeIndex(index(entries()));
  log::Capture capture;
  EXPECT_EQ(sprites().loadFolder(dir_.path()), 4);  // a, b, and the sheet's two frames
  for (const char* sprite : {"items/a", "b", "items/c_0", "items/c_1"}) EXPECT_COLOR(colourOf(sprites(), sprite), kBlue);
  // b.png is 2 by 3, so the height shows that the frame is the entry's rectangle and not the whole
  // sheet.
  EXPECT_EQ(sprites().frame(sprites().find("b")).rect.h, 3);
  EXPECT_FALSE(sprites().contains("packed")) << "the sheet is no sprite of its own";
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(PackedSheet, BadOrOutdatedIndexIsLoggedAndTheFilesAreRead) {
  struct Case {
    const char* what;
    std::function<std::string()> text;
    const char* logged;
  };
  // Called by reference from a case below, so it has to stay in scope until the loop has run.
  auto without = [this](std::size_t i) {
    auto e = entries();
    e.erase(e.begin() + static_cast<std::ptrdiff_t>(i));
    return e;
  };
  // Each case pairs an index text with a fragment of the message it must cause. The texts are
  // built inside the loop, when c.text() is called.
  const std::vector<Case> cases = {
      {"not JSON", [] { return std::string("{\"size\": 16, \"images\": ["); }, "packed.index.json"},
      {"no size", [] { return std::string("{\"images\": []}"); }, "size: expected a whole number"},
      {"a negative size", [this] { return index(entries(), -16); }, "size: expected a whole number"},
      {"a fractional place", [] {
         return std::string(R"({"size": 16, "images": [{"file": "b.png", "bytes": 1, "x": 0.5, "y": 0, "w": 1, "h": 1}]})");
       }, "images[0]: x: expected a whole number"},
      {"an image outside the sheet", [this] {
         auto e = entries();
         // items/a.png is 4 pixels wide, so from x 14 it would reach 18, past the 16 pixel edge.
         e[1].rect.x = 14;
         return index(e);
       }, "images[1]: the image lies outside the 16 pixel sheet"},
      {"a file changed since packing", [this] { return index(entries(), 16, 1); }, "out of date with b.png"},
      {"a file packed later is missing", [&] { return index(without(1)); }, "out of date with items/a.png"},
      {"a sheet of another size", [this] { return index(entries(), 32); }, "not 32 pixels square"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteLibrary library(nullptr);  // one of its own for each case (pixels only)
    writeIndex(c.text());
    log::Capture capture;
    // The count equals that of a good sheet: a bad index costs no sprite, it only changes where
    // the pixels come from.
    EXPECT_EQ(library.loadFolder(dir_.path()), 4);
    EXPECT_TRUE(capture.contains(c.logged));
    EXPECT_TRUE(capture.contains("reading the sprite files one by one"));
    EXPECT_TRUE(library.contains("items/c_1"));
    EXPECT_COLOR(colourOf(library, "items/a"), kRed) << "read from the file";
  }
}

// A backdrop too large for the sheet is listed loose, with its size, and read from its file.
TEST_F(PackedSheet, ALooseImageIsReadFromItsFileAndTheRestFromTheSheet) {
  auto e = entries();
  e.erase(e.begin() + 1);  // items/a.png
  std::string text = index(e);
  // The last closing bracket ends the image list, so the loose entry goes in as its final element.
  // It carries a byte count but no place in the sheet.
  text.insert(text.rfind(']'), ", {\"file\": \"items/a.png\", \"bytes\": " + std::to_string(bytes("items/a.png")) +
                                   ", \"loose\": true}");
  writeIndex(text);
  log::Capture capture;
  EXPECT_EQ(sprites().loadFolder(dir_.path()), 4);
  EXPECT_COLOR(colourOf(sprites(), "items/a"), kRed) << "the loose one, from its file";
  EXPECT_COLOR(colourOf(sprites(), "b"), kBlue) << "the others, from the sheet";
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(PackedSheet, AnImageListedButGoneIsAnOutdatedIndex) {
  auto e = entries();
  // Entered under the name of a real file because index() needs its size; the name is swapped
  // afterwards. The place is free and inside the sheet, so just the missing file can be at fault.
  e.push_back({"b.png", {12, 12, 2, 3}});
  std::string text = index(e);
  // rfind picks the entry added last, and the genuine b.png entry stays as it was.
  text.replace(text.rfind("b.png"), 5, "z.png");  // listed, but no such file
  writeIndex(text);
  log::Capture capture;
  EXPECT_EQ(sprites().loadFolder(dir_.path()), 4);
  EXPECT_TRUE(capture.contains("lists images that are gone"));
  // Red for an image that does exist shows that one stale entry drops the whole sheet, not just
  // itself.
  EXPECT_COLOR(colourOf(sprites(), "items/a"), kRed);
}

}  // namespace
}  // namespace eng::testing
