/*
 * Lays out and renders text in one font and caches both results. layout() cuts the text into
 * tokens, lets LineBuilder fill lines with them and stores the positions; rendered() later turns
 * each run of such a line into a white image in the atlas. Both get their face from font(), which
 * opens one per pixel size. Each use stamps an entry with the current frame number, and endFrame()
 * advances that number and drops old entries, so the references and pointers handed out should not
 * be kept past endFrame().
 */
#include "engine/render/TextSystem.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/StartupTimes.h"

namespace eng {

namespace {

constexpr int kMeasurePixels = 64;  // measurement is done at this em size and scaled
constexpr std::uint64_t kEvictAfterFrames = 120;
constexpr int kMaxPages = 4;

/// A TrueType or OpenType file or collection starts with one of these tags.
bool looksLikeFont(const std::filesystem::path& file) {
  char tag[4] = {};
  std::ifstream in(file, std::ios::binary);
  // A file shorter than four bytes fails this read and is refused.
  if (!in.read(tag, sizeof tag)) return false;
  std::string_view head(tag, sizeof tag);
  // The first tag contains zero bytes, so its length is given explicitly; built from the pointer
  // alone, the view would end at the first zero and be empty.
  return head == std::string_view("\0\1\0\0", 4) || head == "OTTO" || head == "ttcf" || head == "true";
}

/// Length in bytes of the UTF-8 sequence starting with this byte.
std::size_t utf8Length(unsigned char c) {
  // 0xE3, for example, shifted right by 4 is 0xE, so the sequence has three bytes. Continuation
  // bytes and invalid lead bytes count as one, which keeps the tokenizer moving forward on broken
  // input.
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

/// A three- or four-byte sequence: Japanese and other wide scripts, breakable anywhere.
bool breaksAnywhere(std::string_view ch) { return ch.size() >= 3; }

bool oneOf(std::string_view ch, std::initializer_list<std::string_view> set) {
  return std::find(set.begin(), set.end(), ch) != set.end();
}

// Japanese line breaking: closing marks, small kana and the long-vowel mark never begin a line,
// and opening brackets never end one.
bool mustNotStartLine(std::string_view ch) {
  return oneOf(ch, {"、", "。", "，", "．", "」", "』", "）", "】", "〉", "》", "！", "？", "ー", "々", "…", "・",
                    "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ"});
}

bool mustNotEndLine(std::string_view ch) { return oneOf(ch, {"「", "『", "（", "【", "〈", "《"}); }

/// The first character of a token's text.
std::string_view firstCharacter(std::string_view text) {
  return text.substr(0, text.empty() ? 0 : utf8Length(static_cast<unsigned char>(text[0])));
}

/// The last character of a token's text.
std::string_view lastCharacter(std::string_view text) {
  // Steps back over continuation bytes (binary 10xxxxxx), then takes the lead byte before them. In
  // "aあ", four bytes long, i goes from 4 to 2 and the result starts at byte 1.
  std::size_t i = text.size();
  while (i > 0 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) --i;
  return i > 0 ? text.substr(i - 1) : text;
}

// A piece of text that is never split across lines. Newline and Sprite tokens have empty text, and
// sprite is set just for the Sprite kind.
struct Token {
  enum Kind { Word, Space, Newline, Sprite } kind;
  std::string text;
  int sprite = -1;
};

// Cuts text into the units between which a line may break. "go 東京。" becomes "go", a space, "東" and
// "京。", the full stop being glued on because it must not start a line.
std::vector<Token> tokenize(std::string_view text, bool sprites) {
  std::vector<Token> out;
  auto appendWord = [&](std::string_view piece) {
    // A narrow character after a token that begins with a wide one starts a new word, which allows
    // a break between the two scripts.
    if (out.empty() || out.back().kind != Token::Word || breaksAnywhere(firstCharacter(out.back().text)))
      out.push_back({Token::Word, std::string(piece)});
    else
      out.back().text += piece;
  };
  // A wide character is a token of its own, unless a line-breaking rule glues it to the last one.
  auto appendWide = [&](std::string_view ch) {
    bool glue = !out.empty() && out.back().kind == Token::Word &&
                (mustNotStartLine(ch) || mustNotEndLine(lastCharacter(out.back().text)));
    if (glue) out.back().text += ch;
    else out.push_back({Token::Word, std::string(ch)});
  };
  // Without sprites the whole text is a single piece, so any tags are laid out as ordinary
  // characters.
  for (const RichPiece& piece : sprites ? parseInlineSprites(text) : std::vector<RichPiece>{{std::string(text)}}) {
    if (piece.sprite >= 0) {
      out.push_back({Token::Sprite, {}, piece.sprite});
      continue;
    }
    std::string_view s = piece.text;
    for (std::size_t i = 0; i < s.size();) {
      // The limit keeps a sequence that is cut off at the end of the text from reaching past it.
      std::size_t n = std::min(utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
      std::string_view ch = s.substr(i, n);
      if (ch == "\n") out.push_back({Token::Newline, {}});
      else if (ch == " ") out.push_back({Token::Space, " "});
      else if (breaksAnywhere(ch)) appendWide(ch);
      else appendWord(ch);
      i += n;
    }
  }
  return out;
}

float textWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  // Text that SDL_ttf cannot measure counts as having no width.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

/// Fills lines greedily from the tokens and turns each line into runs and sprites.
class LineBuilder {
 public:
  // The aspect function is held by reference and the tokens by pointer, so both must stay alive
  // while the builder is in use.
  LineBuilder(TTF_Font* font, float wrap, const SpriteAspect& aspect, float spriteHeight)
      : font_(font), wrap_(wrap), aspect_(aspect), spriteHeight_(spriteHeight) {}

  std::vector<TextLine> build(const std::vector<Token>& tokens) {
    for (const Token& t : tokens) {
      if (t.kind == Token::Newline) {
        finishLine();
        continue;
      }
      float w = tokenWidth(t);
      if (t.kind == Token::Space && pending_.empty()) continue;  // no leading spaces
      // Spaces never trigger a wrap; they may hang over the edge and are trimmed in finishLine.
      // With wrap 100, a word of 60, a space of 10 and a word of 50 add up to 120, so the second
      // word starts a new line. The hasContent() test lets a token wider than the wrap width stand
      // on a line of its own instead of leaving an empty line before it.
      if (wrap_ > 0 && t.kind != Token::Space && hasContent() && x_ + w > wrap_) finishLine();
      pending_.push_back(&t);
      x_ += w;
    }
    // Runs even when nothing is pending, so empty text gives one empty line and "a\n" gives two
    // lines.
    finishLine();
    return std::move(lines_);
  }

 private:
  float tokenWidth(const Token& t) {
    // A sprite is as tall as the given height and as wide as its aspect makes it: height 20 and
    // aspect 1.5 give 30.
    if (t.kind == Token::Sprite) return spriteHeight_ * (aspect_ ? aspect_(t.sprite) : 1.0f);
    return textWidth(font_, t.text);
  }
  bool hasContent() const { return !pending_.empty(); }

  // Closes the pending tokens into a line. Trailing spaces go first, so that they do not shift
  // centred or right-aligned text. Neighbouring text tokens are joined into one run and only a
  // sprite splits them: "a <sprite=0> b" gives the run "a ", the sprite and the run " b".
  void finishLine() {
    while (!pending_.empty() && pending_.back()->kind == Token::Space) pending_.pop_back();
    TextLine line;
    float x = 0;
    std::string run;
    auto closeRun = [&] {
      if (run.empty()) return;
      // The joined run is measured again as a whole because it is also rendered as a whole, and
      // kerning can make its width differ from the sum of its tokens.
      float w = textWidth(font_, run);
      line.runs.push_back({run, x, w});
      x += w;
      run.clear();
    };
    for (const Token* t : pending_) {
      if (t->kind != Token::Sprite) {
        run += t->text;
        continue;
      }
      closeRun();
      float w = tokenWidth(*t);
      line.sprites.push_back({t->sprite, x, w, spriteHeight_});
      x += w;
    }
    closeRun();
    line.width = x;
    lines_.push_back(std::move(line));
    pending_.clear();
    x_ = 0;
  }

  TTF_Font* font_;
  float wrap_;
  const SpriteAspect& aspect_;
  float spriteHeight_;
  std::vector<const Token*> pending_;
  float x_ = 0;
  std::vector<TextLine> lines_;
};

}  // namespace

// Scans for opening tags and copies the text between them. addText joins neighbouring text, so a
// malformed tag does not split its surroundings: "a<sprite=x>b" comes back as one piece.
std::vector<RichPiece> parseInlineSprites(std::string_view text) {
  std::vector<RichPiece> out;
  auto addText = [&](std::string_view s) {
    if (s.empty()) return;
    if (out.empty() || out.back().sprite >= 0) out.push_back({std::string(s)});
    else out.back().text += s;
  };
  constexpr std::string_view kOpen = "<sprite=";
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t tag = text.find(kOpen, i);
    if (tag == std::string_view::npos) break;
    addText(text.substr(i, tag - i));
    std::size_t start = tag + kOpen.size(), close = text.find('>', start);
    int index = -1;
    bool ok = close != std::string_view::npos && close > start;
    if (ok) {
      // Designers write the digit in quotes too: <sprite="3">.
      std::string_view number = text.substr(start, close - start);
      if (number.size() >= 2 && number.front() == '"' && number.back() == '"')
        number = number.substr(1, number.size() - 2);
      auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
      // The number must fill the whole tag and fit a non-negative int; "3x", "-1" and an
      // overflowing value leave the tag as text.
      ok = ec == std::errc() && end == number.data() + number.size() && index >= 0;
    }
    if (!ok) {
      // Only the opening part is consumed, so the search resumes inside the broken tag and still
      // finds the valid one in "<sprite=<sprite=2>".
      addText(text.substr(tag, kOpen.size()));
      i = start;
      continue;
    }
    out.push_back({{}, index});
    i = close + 1;
  }
  addText(text.substr(std::min(i, text.size())));
  return out;
}

std::filesystem::path TextSystem::findSystemFont() {
  for (const char* candidate : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
                                "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
                                "/system/fonts/NotoSansCJK-Regular.ttc"}) {
    // With an error code, a path that cannot be checked counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(candidate, ec)) return candidate;
  }
  return {};
}

std::unique_ptr<TextSystem> TextSystem::open(SDL_Renderer* renderer, const std::filesystem::path& fontFile) {
  std::filesystem::path file = fontFile.empty() ? findSystemFont() : fontFile;
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) {
    log::error("text: no font found", fontFile.empty() ? "" : " at ", fontFile.string(), ": text is not drawn");
    return nullptr;
  }
  // Faces open on first use (each size costs a few milliseconds); a file that is no font at
  // all is refused here, from its first four bytes.
  if (!looksLikeFont(file)) {
    log::error("text: cannot open font ", file.string(), ": not a TrueType or OpenType file: text is not drawn");
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<TextSystem>(new TextSystem(renderer, file));
}

TextSystem::TextSystem(SDL_Renderer* renderer, std::filesystem::path file)
    : file_(std::move(file)), atlas_(renderer, 1024) {}

TextSystem::~TextSystem() {
  for (auto& [size, font] : fonts_)
    if (font != nullptr) TTF_CloseFont(font);
}

TTF_Font* TextSystem::font(int pixelSize) {
  // Requests outside 4 to 512 share the face at the nearer limit.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  // Face 0 of the CJK collection is the Japanese one.
  StartupPhase timed("fonts");
  TTF_Font* f = TTF_OpenFontIndex(file_.string().c_str(), pixelSize, 0);
  if (f == nullptr && !failureLogged_) {
    log::error("text: cannot open font ", file_.string(), ": ", TTF_GetError(), ": text is not drawn");
    failureLogged_ = true;
  }
  // A failed open is stored as null too, so that size is not tried again; the destructor skips
  // such entries.
  fonts_[pixelSize] = f;
  return f;
}

TextLayout TextSystem::buildLayout(std::string_view text, int pixelSize, float wrapWidth,
                                   const SpriteAspect& aspect) {
  TextLayout out;
  out.pixelSize = pixelSize;
  TTF_Font* f = font(pixelSize);
  // Without a face the layout has no lines, and emitTextBlock then draws nothing.
  if (f == nullptr) return out;
  out.lineHeight = static_cast<float>(TTF_FontLineSkip(f));
  out.glyphHeight = static_cast<float>(TTF_FontHeight(f));
  LineBuilder builder(f, wrapWidth, aspect, out.glyphHeight);
  out.lines = builder.build(tokenize(text, aspect != nullptr));
  for (const TextLine& line : out.lines) out.width = std::max(out.width, line.width);
  // The last line counts with its glyph height, not the full line distance: three lines with
  // distance 30 and glyph height 28 are 88 high.
  out.height = out.lines.empty() ? 0 : out.lineHeight * (out.lines.size() - 1) + out.glyphHeight;
  return out;
}

const TextLayout& TextSystem::layout(std::string_view text, int pixelSize, float wrapWidth,
                                     const SpriteAspect& aspect, std::string_view sheet) {
  // Functions cannot be compared, so the sheet name stands for the aspect function in the key.
  // Callers with different sheets must pass different names, or they get each other's layouts.
  std::string key = std::to_string(pixelSize) + '|' + std::to_string(static_cast<int>(wrapWidth)) + '|' +
                    (aspect ? "s:" + std::string(sheet) : std::string()) + '|' + std::string(text);
  auto it = layouts_.find(key);
  if (it == layouts_.end())
    it = layouts_.emplace(std::move(key), LayoutEntry{buildLayout(text, pixelSize, wrapWidth, aspect)}).first;
  it->second.lastUsed = frame_;
  return it->second.layout;
}

Vec2 TextSystem::preferredSize(std::string_view text, float size, float wrapWidth) {
  if (size <= 0) return {};
  // For size 0.5 the factor is 128 pixels per unit, so a measured width of 256 pixels is 2 units.
  // Unwrapped text therefore needs a single cached layout for all sizes.
  float toPixels = kMeasurePixels / size;
  const TextLayout& l = layout(text, kMeasurePixels, wrapWidth > 0 ? wrapWidth * toPixels : 0);
  return {l.width / toPixels, l.height / toPixels};
}

const TextSystem::RenderedLine* TextSystem::rendered(const std::string& text, int pixelSize) {
  std::string key = std::to_string(pixelSize) + '|' + text;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    LineEntry entry;
    TTF_Font* f = font(pixelSize);
    SDL_Surface* white = f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* rgba = white ? SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    auto slot = rgba ? atlas_.add(*rgba) : std::nullopt;
    if (slot) entry.line = {slot->page, slot->rect};
    // A run without an image, whether from a missing face, a failed render or no atlas slot, is
    // remembered as empty and not rendered again while its entry lives.
    entry.empty = !slot;
    if (rgba) SDL_FreeSurface(rgba);
    if (white) SDL_FreeSurface(white);
    it = lines_.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = frame_;
  if (it->second.empty) return nullptr;
  // Later insertions do not move map elements, so the pointer holds until endFrame() removes the
  // entry.
  return &it->second.line;
}

void TextSystem::endFrame() {
  ++frame_;
  // The sweep runs every 60 frames. An entry last used in frame 10 survives the sweep at 120 (age
  // 110) and goes at 180 (age 170).
  if (frame_ % 60 != 0) return;
  std::erase_if(layouts_, [&](const auto& e) { return frame_ - e.second.lastUsed > kEvictAfterFrames; });
  std::erase_if(lines_, [&](const auto& e) { return frame_ - e.second.lastUsed > kEvictAfterFrames; });
  // A fifth page triggers the reset. Every line entry must go with the pages, since its rectangle
  // points into them; layouts can stay because they hold only text and positions.
  if (atlas_.pageCount() <= kMaxPages) return;
  // Space of forgotten lines is only won back by clearing whole pages.
  lines_.clear();
  atlas_.keepPages(1);
  atlas_.clearPage(0);
}

}  // namespace eng
