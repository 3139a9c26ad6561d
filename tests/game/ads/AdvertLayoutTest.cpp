// The banner strip in the top-left corner covers none of the controls nor the corner's labels
// on phone-shaped screens, and the no-adverts button stays clear of the controls too.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/ads/LocalAdverts.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "tests/support/TestGame.h"

namespace {

class AdvertLayout : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  // Gives the screen rectangle of a named child under a root object. A missing child fails the
  // test without stopping it, and the empty rectangle returned lets the remaining checks run.
  eng::Rect rectOf(const std::string& root, const std::string& child) {
    eng::GameObject* object = game.engine().find(root)->findChild(child);
    EXPECT_NE(object, nullptr) << root << "/" << child;
    const eng::Renderer& r = game.app().renderer();
    return object ? eng::uiScreenRect(*object, r.width(), r.height()) : eng::Rect{};
  }

  eng::testing::TestGame game{{.scene = "inGame", .adverts = true}};
};

TEST_P(AdvertLayout, TheBannerCoversNoControlAndNoLabel) {
  auto [width, height] = GetParam();
  // The size is set before the frames run, so the layout is worked out for this screen. At 1280 by
  // 720 the stick zone below spans 640 by 432 pixels from the bottom-left corner.
  game.app().renderer().setScreenSize(width, height);
  game.step(3);
  eng::GameObject* bannerObject = game.engine().get<eng::LocalAdverts>()->banner();
  // Without a visible banner the overlap checks would prove nothing, so the test stops here.
  ASSERT_TRUE(bannerObject && bannerObject->activeSelf());
  const eng::Rect banner = eng::uiScreenRect(*bannerObject, width, height);
  // Where the floating stick is worked: the left half below the height that splits the right
  // half's jump area.
  const eng::Rect stickZone{0, 0, width / 2.0f, 0.6f * height};
  const eng::Rect gear = rectOf("Options", "OptionButton");
  const eng::Rect weaponBar = rectOf("Canvas", "WeaponBar");
  for (const auto& [name, rect] : {std::pair{"gear", gear}, std::pair{"weapon bar", weaponBar},
                                   std::pair{"stick zone", stickZone},
                                   std::pair{"stage name", rectOf("Canvas", "StageLabel")},
                                   std::pair{"coins", rectOf("Canvas", "Coins")},
                                   std::pair{"jewels", rectOf("Canvas", "JewelBar")},
                                   std::pair{"no-adverts button", rectOf("Canvas", "NoAds")}})
    EXPECT_FALSE(banner.overlaps(rect)) << "the banner covers the " << name;
  // The button is tested as the covering object this time, so it is left out of its own list. The
  // free-mode caption joins the controls it must stay clear of.
  const eng::Rect noAds = rectOf("Canvas", "NoAds");
  for (const auto& [name, rect] : {std::pair{"gear", gear}, std::pair{"weapon bar", weaponBar},
                                   std::pair{"stick zone", stickZone}, std::pair{"free-mode caption", rectOf("Canvas", "FreeMode")}})
    EXPECT_FALSE(noAds.overlaps(rect)) << "the no-adverts button covers the " << name;
}

// The three sizes cover different shapes: 16:9, the longer 20:9 and the squarer 4:3. A layout
// anchored to the corners can fit one of them and collide on another.
INSTANTIATE_TEST_SUITE_P(Screens, AdvertLayout,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}),
                         [](const auto& param) {
                           // Joins the sizes with a letter, as in 2400x1080, because test names
                           // may hold just letters, digits and underscores.
                           return std::to_string(param.param.first) + "x" + std::to_string(param.param.second);
                         });

}  // namespace
