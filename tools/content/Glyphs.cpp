/*
 * Tests the report's texts against one font and adds what it finds to the report as Glyph
 * problems. checkGlyphs opens the font once and hands the English and Japanese of each text to
 * checkText, which drops the inline sprite tags, decodes the remaining pieces with codePoints and
 * asks SDL_ttf about each character.
 */
#include "tools/content/Glyphs.h"

#include <SDL_ttf.h>

#include <optional>
#include <set>

#include "engine/render/TextSystem.h"

namespace content {

namespace {

// The code points of UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::vector<char32_t>> codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xE3 >> 4 is 0xE, so three bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // The mask keeps the lead's payload bits, 0x0F for length 3. E3 81 82 goes 0x3, 0xC1, 0x3042.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    out.push_back(point);
    i += length;
  }
  return out;
}

std::string hex(char32_t point) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(point));
  return buffer;
}

void checkText(TTF_Font* font, const std::string& where, const std::string& text, Report& report) {
  // A set, so a character repeated within one text is reported once.
  std::set<char32_t> lacking;
  for (const eng::RichPiece& piece : eng::parseInlineSprites(text)) {
    const std::optional<std::vector<char32_t>> points = codePoints(piece.text);
    if (!points) {
      report.problems.push_back({Problem::Kind::Glyph, where + ": \"" + text + "\" is not UTF-8"});
      return;
    }
    // Control characters such as line breaks need no glyph.
    for (char32_t point : *points)
      if (point >= 0x20 && TTF_GlyphIsProvided32(font, point) == 0) lacking.insert(point);
  }
  for (char32_t point : lacking)
    report.problems.push_back({Problem::Kind::Glyph, where + ": \"" + text + "\": the font has no " + hex(point)});
}

}  // namespace

void checkGlyphs(const std::vector<Text>& texts, const std::filesystem::path& font, Report& report) {
  const bool started = TTF_WasInit() != 0 || TTF_Init() == 0;
  // Only the presence of glyphs is asked, so the size of 16 does not affect the result.
  TTF_Font* face = started ? TTF_OpenFontIndex(font.string().c_str(), 16, 0) : nullptr;
  if (face == nullptr) {
    report.problems.push_back({Problem::Kind::Glyph, font.string() + ": cannot open the font: " + TTF_GetError()});
    return;
  }
  for (const Text& text : texts) {
    checkText(face, text.where, text.en, report);
    if (text.jp != text.en) checkText(face, text.where, text.jp, report);
  }
  TTF_CloseFont(face);
}

}  // namespace content
