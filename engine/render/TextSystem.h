#pragma once
// Text in one font that draws English and Japanese: line layout with wrapping (between
// words, and between any two Japanese characters), inline sprites written "<sprite=N>",
// measurement, and a cache of rendered lines in atlas pages. Lines are rendered in white
// once and tinted when drawn, so a colour change costs nothing.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Atlas.h"

namespace eng {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

/// "Left", "Center" or "Right" (or 0, 1, 2).
template <>
struct FieldCodec<TextAlign> {
  static bool read(const Value& v, TextAlign& out, BindContext& ctx);
};

/// Pieces of a laid-out line; x in pixels from the line's left edge.
struct TextRun {
  std::string text;
  float x = 0, width = 0;
};
struct InlineSprite {
  int index = 0;  // N of <sprite=N>
  float x = 0, width = 0, height = 0;
};
struct TextLine {
  std::vector<TextRun> runs;
  std::vector<InlineSprite> sprites;
  float width = 0;
};
struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0, height = 0;  // pixels
  float lineHeight = 0;         // distance between line tops
  float glyphHeight = 0;        // height of a rendered line
  int pixelSize = 0;
};

/// Width ÷ height of inline sprite N (used for its width at the line's height).
using SpriteAspect = std::function<float(int index)>;

/// Splits "<sprite=N>" tags out of a text: answers the pieces in order, where a piece is
/// either text (index < 0) or a sprite index. A malformed tag stays as text.
struct RichPiece {
  std::string text;
  int sprite = -1;
};
std::vector<RichPiece> parseInlineSprites(std::string_view text);

class TextSystem {
 public:
  /// The font file's face is opened lazily per pixel size, on first use. Answers null (and
  /// logs) when the file is missing or no font; a face that fails to open later logs once.
  static std::unique_ptr<TextSystem> open(SDL_Renderer* renderer, const std::filesystem::path& fontFile);
  /// The default font file of this system, or empty when none of the known ones exists.
  static std::filesystem::path findSystemFont();
  ~TextSystem();

  /// Lays out text at a pixel size; wrapWidth <= 0 never wraps. With an aspect function,
  /// <sprite=N> tags become inline sprites. Layouts are cached.
  const TextLayout& layout(std::string_view text, int pixelSize, float wrapWidth = 0,
                           const SpriteAspect& aspect = nullptr, std::string_view sheet = {});
  /// Preferred size of a plain text in world units, for an em size in world units and an
  /// optional wrap width in world units.
  Vec2 preferredSize(std::string_view text, float size, float wrapWidth = 0);

  struct RenderedLine {
    int page = 0;  // of atlas()
    SDL_Rect texels{};
  };
  /// One run of text rendered in white, or null when it renders to nothing.
  const RenderedLine* rendered(const std::string& text, int pixelSize);
  /// Forgets cached entries not used for a while (call once a frame); when the pages fill
  /// up, starts them afresh.
  void endFrame();
  std::size_t cachedLines() const { return lines_.size(); }
  Atlas& atlas() { return atlas_; }
  void rebind(SDL_Renderer* renderer) { atlas_.rebind(renderer); }

 private:
  TextSystem(SDL_Renderer* renderer, std::filesystem::path file);
  TTF_Font* font(int pixelSize);
  TextLayout buildLayout(std::string_view text, int pixelSize, float wrapWidth, const SpriteAspect& aspect);

  struct LineEntry {
    RenderedLine line;
    bool empty = false;
    std::uint64_t lastUsed = 0;
  };
  struct LayoutEntry {
    TextLayout layout;
    std::uint64_t lastUsed = 0;
  };

  std::filesystem::path file_;
  std::map<int, TTF_Font*> fonts_;
  Atlas atlas_;
  std::unordered_map<std::string, LineEntry> lines_;
  std::unordered_map<std::string, LayoutEntry> layouts_;
  std::uint64_t frame_ = 1;
  bool failureLogged_ = false;
};

}  // namespace eng
