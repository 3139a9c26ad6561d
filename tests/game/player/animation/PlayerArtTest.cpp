// The game's own animation data and the player's art: complete sets, sprites that exist at the
// right size, left states that mirror the right ones, and a frame drawn without placeholders.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/player/animation/AnimationManager.h"
#include "tests/game/player/animation/AnimationFixture.h"

namespace animation_test {
namespace {

using game::AnimationSet;
using game::AssetRef;

// These tests check the game's own looks and atlas pixels instead of made-up assets. looks() pairs
// each look with the list of states asked of it, and the first three tests walk those pairs to
// check completeness, frame sizes and mirroring. The address of the list also tells bodies from
// wings. The last test draws the body states in a grid, saves the picture, reads it back and
// counts pixels; it depends on the order of kPlayerStates, whose first four entries are on the
// ground and last four in the air.
const std::vector<std::string> kPlayerStates = {"Stand_R", "Stand_L", "Move_R", "Move_L",
                                                "Jump_R",  "Jump_L",  "Fall_R", "Fall_L"};
const std::vector<std::string> kWingStates = {"Fly_R", "Fly_L", "Rest_R", "Rest_L"};

class PlayerArtTest : public AnimationFixture {
 protected:
  // A missing look is reported and replaced by an empty set, so the caller still gets a valid
  // reference. EXPECT is used because ASSERT returns without a value and cannot stand in a
  // function that returns one.
  const AnimationSet& look(const std::string& name) {
    const AnimationSet* set = AssetRef<AnimationSet>::find(assets(), name);
    EXPECT_NE(set, nullptr) << name;
    return set ? *set : empty_;
  }
  /// Every look of the player and its wings with the states its code asks for.
  std::vector<std::pair<const AnimationSet*, const std::vector<std::string>*>> looks() {
    return {{&look("Body0"), &kPlayerStates}, {&look("Body1"), &kPlayerStates}, {&look("Body2"), &kPlayerStates},
            {&look("Body3"), &kPlayerStates}, {&look("ReapersWing"), &kWingStates}, {&look("EmberWing"), &kWingStates}};
  }
  // Reads a pixel by its place in the sprite, counted from the top left of its rectangle on the
  // atlas page. The pitch is in bytes, so it is divided by 4 to step through whole pixels, which
  // must be four bytes wide. There is no range check: x and y must lie inside the rectangle.
  Uint32 pixel(eng::SpriteId id, int x, int y) {
    const eng::SpriteFrame& f = sprites().frame(id);
    const SDL_Surface& page = sprites().atlas().pixels(f.page);
    return static_cast<const Uint32*>(page.pixels)[(f.rect.y + y) * (page.pitch / 4) + f.rect.x + x];
  }

 private:
  AnimationSet empty_;
};

TEST_F(PlayerArtTest, BodyStylesListEveryLookWithEveryPlayerState) {
  const game::CharacterSet* styles = AssetRef<game::CharacterSet>::find(assets(), "BodyStyles");
  ASSERT_NE(styles, nullptr);
  ASSERT_EQ(styles->character.size(), 4u);
  for (std::size_t i = 0; i < styles->character.size(); ++i)
    EXPECT_EQ(styles->character[i].name(), "Body" + std::to_string(i)) << "the default style first";
  for (auto [set, states] : looks()) {
    for (const std::string& state : *states) EXPECT_NE(set->find(state), nullptr) << set->name << " " << state;
    // The first animation matters because it plays at the start and for unknown states. Wings must
    // begin with Rest_R although their list begins with Fly_R; the list's first entry only tells
    // which kind of look this is.
    EXPECT_EQ(set->first().name, (*states)[0] == "Stand_R" ? "Stand_R" : "Rest_R") << set->name;
  }
}

TEST_F(PlayerArtTest, EveryFrameExistsAndBodiesAreOneByOneAndAHalfUnits) {
  for (auto [set, states] : looks())
    for (const auto& anim : set->set) {
      EXPECT_TRUE(anim->sprites.size() >= 2 && anim->sprites.size() <= 4) << anim.name();
      for (const std::string& name : anim->sprites) {
        ASSERT_TRUE(sprites().contains(name)) << name;
        // Wings are free to have another size; only bodies are measured.
        if (states != &kPlayerStates) continue;
        eng::Vec2 size = sprites().frame(sprites().find(name)).sizeInUnits();
        EXPECT_FLOAT_EQ(size.x, 1.0f) << name;
        EXPECT_FLOAT_EQ(size.y, 1.5f) << name;
      }
    }
}

TEST_F(PlayerArtTest, LeftStatesMirrorTheRightOnes) {
  for (auto [set, states] : looks())
    for (const std::string& state : *states) {
      if (state.back() != 'L') continue;
      const game::SpriteSet* left = set->find(state);
      // Swaps the last letter, so Move_L is compared with Move_R.
      const game::SpriteSet* right = set->find(state.substr(0, state.size() - 1) + "R");
      ASSERT_TRUE(left && right) << set->name << " " << state;
      // Must stop here on a difference, since the loop below uses one index for both lists.
      ASSERT_EQ(left->sprites.size(), right->sprites.size()) << state;
      EXPECT_EQ(left->switchTime, right->switchTime) << state;
      for (std::size_t i = 0; i < left->sprites.size(); ++i) {
        eng::SpriteId l = sprites().find(left->sprites[i]), r = sprites().find(right->sprites[i]);
        const eng::SpriteFrame &lf = sprites().frame(l), &rf = sprites().frame(r);
        ASSERT_EQ(lf.rect.w, rf.rect.w);
        ASSERT_EQ(lf.rect.h, rf.rect.h);
        // The pivot is mirrored too: 0.25 on the right becomes 0.75 on the left, and 0.5 stays.
        // Otherwise the picture would shift sideways when turning.
        EXPECT_FLOAT_EQ(lf.pivot.x, 1 - rf.pivot.x) << left->sprites[i];
        // Differences are counted first, so a bad sprite gives one failure and not one for each
        // pixel. In a frame 16 wide, column 0 is compared with column 15.
        int differing = 0;
        for (int y = 0; y < lf.rect.h; ++y)
          for (int x = 0; x < lf.rect.w; ++x) differing += pixel(l, x, y) != pixel(r, lf.rect.w - 1 - x, y);
        EXPECT_EQ(differing, 0) << left->sprites[i];
      }
    }
}

// Every state of both looks, the third row with wings (flying, then resting), drawn at 4 screen pixels per art
// pixel. Set ORBIT_KEEP_SCREENSHOTS to a folder to keep the picture.
TEST_F(PlayerArtTest, AllStatesDrawWithoutPlaceholders) {
  auto* camera = engine().createObject("Camera")->addComponent<eng::Camera>();
  // Half of 720 / 64 is 5.625 units, which makes a unit 64 pixels on a picture 720 high. A body of
  // 1 x 1.5 units then covers 64 x 96 pixels.
  camera->halfHeight = 720 / 64.0f / 2;
  camera->background = eng::Color::rgb8(96, 128, 160);
  for (std::size_t row = 0; row < 3; ++row) {
    const bool wings = row == 2;
    for (std::size_t i = 0; i < kPlayerStates.size(); ++i) {
      // Columns run from -8.75 to 8.75 in steps of 2.5, and rows lie at 3.5, 0.5 and -2.5, so
      // neighbouring bodies do not overlap.
      const eng::Vec2 at{-8.75f + 2.5f * static_cast<float>(i), 3.5f - 3.0f * static_cast<float>(row)};
      game::AnimationSprite* body = character(row == 1 ? "Body1" : "Body0");
      body->gameObject().parent()->setPosition(at);
      body->SetState(kPlayerStates[i]);
      if (!wings) continue;
      game::AnimationSprite* wing = character("ReapersWing");
      wing->gameObject().parent()->setPosition(at);
      wing->gameObject().getComponent<eng::SpriteRenderer>()->orderInLayer = -1;
      // Keeps the last two characters as the side: Stand_L at index 1 gives Fly_L, and Jump_R at
      // index 4 gives Rest_R.
      wing->SetState((i < 4 ? "Fly" : "Rest") + kPlayerStates[i].substr(kPlayerStates[i].size() - 2));
    }
  }
  game.step(3);
  const std::filesystem::path file = game.dataDir() / "player.png";
  ASSERT_TRUE(game.screenshot(file));
  // Overwriting is allowed because copy_file would otherwise throw when a picture from an earlier
  // run is there.
  if (const char* keep = std::getenv("ORBIT_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / "player.png",
                               std::filesystem::copy_options::overwrite_existing);

  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  ASSERT_NE(loaded, nullptr);
  // Converts to a fixed byte order of red, green, blue, alpha, so the loop can read p[0] to p[2]
  // whatever format the file was loaded in.
  Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  ASSERT_NE(converted, nullptr);
  const SDL_Surface* shot = converted.get();
  int magenta = 0, drawn = 0;
  for (int y = 0; y < shot->h; ++y)
    for (int x = 0; x < shot->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
      // Strong red and blue with little green counts as a placeholder.
      magenta += p[0] > 200 && p[1] < 60 && p[2] > 200;
      // Whatever differs from the camera's background colour counts as drawn.
      drawn += !(p[0] == 96 && p[1] == 128 && p[2] == 160);
    }
  EXPECT_EQ(magenta, 0);
  // The 24 body rectangles cover 24 x 64 x 96 = 147456 pixels; the bound of 49152 is a third of
  // that, which leaves room for their transparent parts.
  EXPECT_GT(drawn, 24 * 16 * 16 * 16 / 2) << "about 24 characters of 16 x 24 art pixels, 4 x 4 screen pixels each";
}

}  // namespace
}  // namespace animation_test
