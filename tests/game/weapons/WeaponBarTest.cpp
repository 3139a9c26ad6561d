#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UIButton.h"
#include "engine/store/Store.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerMove.h"
#include "game/ui/GameSetting.h"
#include "game/ui/OpenCloseOptionUI.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"
#include "game/weapons/UnitStatus.h"
#include "game/weapons/WeaponUI.h"
#include "tests/game/weapons/WeaponCatalogue.h"
#include "tests/support/ProblemLog.h"
#include "tests/support/TestGame.h"

namespace weapon_test {
namespace {

using Names = std::vector<std::string>;
// Used in the tap lists beside slot numbers; cell() turns it into the object named Drop.
constexpr int kDrop = game::WeaponUI::kNone;

// The play scene with the stand-in weapons saved as the equipment, its first stage loaded.
class WeaponBarTest : public ::testing::Test {
 protected:
  void open(const Names& saved, int slots = game::Unit_Status::kStartingSlots) {
    defineCatalogue(game, {"Weapon A", "Weapon B", "Weapon C", "Weapon D"});
    eng::Store& store = *engine().get<eng::Store>();
    store.setStringList("Equipments", saved);
    store.setInt("Equipments_MaxSlot", slots);
    game.openScene("inGame");
    useCatalogue(game);  // before the unit's first frame restores the saved weapons
    ASSERT_TRUE(game.stepUntil([this] { return loaded(); }, 400)) << "the stage load never finished";
    bar = engine().findObjectOfType<game::WeaponUI>();
    ASSERT_NE(bar, nullptr);
  }
  // Looked up afresh on each call, since the manager or its panel may not exist in the first
  // frames. The load counts as finished once the fade panel has switched itself off.
  bool loaded() {
    auto* manager = game::StageManager::Instance(engine());
    return manager && manager->fadepanel && !manager->fadepanel->gameObject().activeSelf();
  }

  eng::Engine& engine() { return game.engine(); }
  eng::GameObject& barObject() { return bar->gameObject(); }
  eng::GameObject& cell(int number) {
    return *barObject().findChild(number == kDrop ? std::string("Drop") : "Slot" + std::to_string(number));
  }
  // Computed at the renderer's present size, so the centre can be fed straight back as a touch or
  // click position.
  eng::Rect screenRect(const eng::GameObject& object) {
    const eng::Renderer& renderer = *engine().get<eng::Renderer>();
    return eng::uiScreenRect(object, renderer.width(), renderer.height());
  }
  void tap(int number) {
    game.tap(screenRect(cell(number)).center());
    // One more frame after the tap, so that the bar and the unit have taken up the change before a
    // test reads them.
    game.step();
  }
  void click(int number) {
    game.click(screenRect(cell(number)).center());
    game.step();
  }
  // The press and the release each get a frame of their own, so two calls in a row with the same
  // button count as two separate presses.
  void pad(eng::PadButton button) {
    game.input().injectPadButton(0, button, true);
    game.step();
    game.input().injectPadButton(0, button, false);
    game.step();
  }

  Names carried() { return engine().findObjectOfType<game::InventoryManager>()->Equipments; }
  Names pickups() {
    Names names;
    for (const game::DroppedItem* item : engine().findObjectsOfType<game::DroppedItem>())
      if (item->gameObject().parent() == nullptr) names.push_back(item->GetName());  // not the stage's own
    return names;
  }
  /// The selected slot as the frame shows it, or none.
  std::optional<int> framed() {
    // The frame is hidden by zero alpha rather than by deactivating its object, so the colour has
    // to be checked along with the selection.
    if (!bar->selected || bar->Frame->color.a == 0) return std::nullopt;
    return bar->selectNumber;
  }
  /// How many slots, from the first, show an icon; -1 when a gap or a wrong icon breaks the run.
  int iconsShown() {
    int shown = 0;
    for (int number = 0; number < 12; ++number) {
      const eng::UIImage& icon = *cell(number).findChild("Icon")->getComponent<eng::UIImage>();
      if (icon.color.a == 0) continue;
      // The count so far must equal the slot's number: with icons in slots 0 and 2, slot 2 is
      // reached with a count of 1 and the run is broken.
      if (shown != number || icon.sprite() != kIcon) return -1;
      ++shown;
    }
    return shown;
  }
  /// The name under the bar, empty while hidden.
  std::string nameShown() { return bar->nametext->gameObject().activeSelf() ? bar->nametext->text : ""; }

  eng::testing::TestGame game;
  game::WeaponUI* bar = nullptr;
};

// One row of the table: the input sequence and the state expected after it. The mouse flag comes
// last with a default, so the touch rows can leave it out.
struct TapCase {
  const char* what;
  std::vector<int> taps;  // slot numbers, or kDrop
  Names order;            // the carried weapons after the taps
  std::optional<int> selected;
  Names dropped;
  bool byMouse = false;
};

void PrintTo(const TapCase& c, std::ostream* out) { *out << c.what; }

class TapTableTest : public WeaponBarTest, public ::testing::WithParamInterface<TapCase> {};

// Four weapons A-D fill slots 0-3; slots 4-7 are open and empty.
TEST_P(TapTableTest, TapsSelectMoveAndDropAsTheTableSays) {
  const TapCase& c = GetParam();
  open({"Weapon A", "Weapon B", "Weapon C", "Weapon D"});
  for (int number : c.taps) c.byMouse ? click(number) : tap(number);
  game.step();
  EXPECT_EQ(carried(), c.order);
  EXPECT_EQ(iconsShown(), static_cast<int>(c.order.size()));
  EXPECT_EQ(framed(), c.selected);
  // The selected number indexes the order after the taps, so the name must belong to the weapon
  // now in that slot. With nothing selected the name must be hidden.
  EXPECT_EQ(nameShown(), c.selected ? c.order[static_cast<std::size_t>(*c.selected)] : "");
  EXPECT_EQ(pickups(), c.dropped);
}

const Names kStart = {"Weapon A", "Weapon B", "Weapon C", "Weapon D"};

// A first tap on a filled slot selects and a second one acts. In {0, 2} Weapon A goes to slot 2
// while B and C move left, giving B, C, A, D. In {5, 2} the first tap hits an empty slot, so the
// second selects instead of moving. Slot 6 is open but empty, so B lands behind the last weapon,
// at slot 3.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapTableTest,
    ::testing::Values(
        TapCase{"a filled slot is selected", {2}, kStart, 2, {}},
        TapCase{"a click selects too", {1}, kStart, 1, {}, true},
        TapCase{"an empty slot selects nothing, so the next tap selects", {5, 2}, kStart, 2, {}},
        TapCase{"the drop area with nothing selected does nothing", {kDrop, 2}, kStart, 2, {}},
        TapCase{"the selected slot again lets go", {2, 2}, kStart, std::nullopt, {}},
        TapCase{"another filled slot takes the weapon there",
                {0, 2}, {"Weapon B", "Weapon C", "Weapon A", "Weapon D"}, std::nullopt, {}},
        TapCase{"a filled slot to the left, the others shift right",
                {3, 1}, {"Weapon A", "Weapon D", "Weapon B", "Weapon C"}, std::nullopt, {}},
        TapCase{"an empty slot takes it last", {1, 6}, {"Weapon A", "Weapon C", "Weapon D", "Weapon B"}, std::nullopt, {}},
        TapCase{"the drop area drops it and the others keep their order",
                {1, kDrop}, {"Weapon A", "Weapon C", "Weapon D"}, std::nullopt, {"Weapon B"}},
        TapCase{"clicks move it as taps do",
                {0, 3}, {"Weapon B", "Weapon C", "Weapon D", "Weapon A"}, std::nullopt, {}, true}));

// Slot dust opens one slot at a time; the bar shows each extra slot as it opens.
TEST_F(WeaponBarTest, ExtraSlotsShowOnceOpen) {
  open({});
  auto shown = [this] {
    std::vector<bool> out;
    // Slots 0 to 7 are open from the start; only 8 to 11 change. The cells exist while closed, so
    // it is their active flag that tells them apart.
    for (int number = 8; number < 12; ++number) out.push_back(cell(number).activeSelf());
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false})) << "8 open slots";
  game::Unit_Status::AddSlot();
  game.step();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false})) << "9 open slots";
  game::Unit_Status::MAXING();
  game.step();
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true})) << "12 open slots";
}

TEST_F(WeaponBarTest, TheNameShowsInTheLanguageSetNow) {
  open({"Weapon A", "Weapon B"});
  tap(1);
  EXPECT_EQ(nameShown(), "Weapon B");
  game::GameSetting::Instance(engine())->SwitchLanguage();
  game.step();
  EXPECT_EQ(nameShown(), "武器");
}

// A finger that lands on the bar stays the bar's, wherever it goes next.
TEST_F(WeaponBarTest, AFingerThatBeganOnTheBarNeitherSteersNorJumps) {
  open({"Weapon A"});
  auto* move = engine().findWithTag("Player")->getComponent<game::PlayerMove>();
  const eng::Vec2 on = screenRect(cell(0)).center();
  // The finger is never lifted in this test, so the selection checked at the end must come from
  // the touch landing, not from its release.
  game.touch(3, eng::TouchPhase::Began, on);
  game.step();
  game.touch(3, eng::TouchPhase::Moved, {200, on.y});  // into the stick's half
  game.step();
  game.touch(3, eng::TouchPhase::Moved, {900, 100});  // into the jump zone
  game.step();
  EXPECT_EQ(move->GetDragPower(), (eng::Vec2{0, 0}));
  EXPECT_FALSE(move->IsJumping());
  EXPECT_EQ(framed(), 0) << "the tap itself went to the bar";
}

// On every screen shape from 4:3 to 21:9 the bar's controls lie in the upper 40 % of the right
// half, the one place a touch neither steers nor jumps, and cover no other button: the gear, or
// in the hub the Start button.
TEST_F(WeaponBarTest, TheBarStaysClearOfTheStickTheJumpZoneAndTheOtherButtons) {
  for (const char* scene : {"inGame", "Start"}) {
    game.openScene(scene);
    game.step();
    eng::GameObject& barRoot = engine().findObjectOfType<game::WeaponUI>()->gameObject();
    // Inactive children are included, so slots that are still closed are held to the same limits
    // before they ever appear.
    const std::vector<eng::UIButton*> buttons = barRoot.getComponentsInChildren<eng::UIButton>(true);
    ASSERT_EQ(buttons.size(), 13u) << "twelve slots and the drop area, the closed ones too";
    std::vector<eng::UIButton*> others;
    for (eng::UIButton* button : engine().findObjectsOfType<eng::UIButton>())
      if (!button->gameObject().isDescendantOf(&barRoot)) others.push_back(button);
    // Guards the overlap check below, which would pass without testing anything if no other button
    // were found.
    ASSERT_FALSE(others.empty()) << scene;
    for (auto [width, height] : {std::pair{1024, 768}, {1280, 720}, {2340, 1080}, {2560, 1080}}) {
      for (const eng::UIButton* button : buttons) {
        const std::string where = button->gameObject().name() + " in " + scene + " at " + std::to_string(width) + "x" +
                                  std::to_string(height);
        // Worked out for the given size without resizing the renderer. Screen y grows upwards: at
        // 1280x720 a control must start at x 640 or more and y 432 or more.
        const eng::Rect r = eng::uiScreenRect(button->gameObject(), width, height);
        EXPECT_GE(r.x, 0.5f * width) << where;
        EXPECT_GE(r.y, 0.6f * height) << where;
        EXPECT_LE(r.x + r.w, width) << where;
        EXPECT_LE(r.y + r.h, height) << where;
        for (const eng::UIButton* other : others)
          EXPECT_FALSE(r.overlaps(eng::uiScreenRect(other->gameObject(), width, height))) << where << " covers "
                                                                                         << other->gameObject().name();
      }
    }
  }
}

TEST_F(WeaponBarTest, TheShouldersStepThroughTheFilledSlotsAndWrap) {
  open({"Weapon A", "Weapon B", "Weapon C"});
  pad(eng::PadButton::LeftShoulder);
  EXPECT_EQ(framed(), 2) << "from nothing, left takes the last";
  pad(eng::PadButton::RightShoulder);
  EXPECT_EQ(framed(), 0) << "right past the last wraps to the first";
  pad(eng::PadButton::RightShoulder);
  EXPECT_EQ(framed(), 1);
  EXPECT_EQ(nameShown(), "Weapon B");
  pad(eng::PadButton::East);
  EXPECT_EQ(framed(), std::nullopt) << "east lets go";
  pad(eng::PadButton::RightShoulder);
  EXPECT_EQ(framed(), 0) << "from nothing, right takes the first";
}

// While a weapon is carried, the right shoulder swaps it onward: A, B, C becomes B, A, C and then
// B, C, A. The third press changes nothing, since carrying stops at the end where selecting would
// wrap round. The frame's colour shows which of the two modes is on.
TEST_F(WeaponBarTest, NorthPicksTheWeaponUpTheShouldersCarryItNorthPutsItDown) {
  open({"Weapon A", "Weapon B", "Weapon C"});
  pad(eng::PadButton::RightShoulder);
  pad(eng::PadButton::North);
  EXPECT_TRUE(bar->Carrying());
  EXPECT_EQ(bar->Frame->color, game::WeaponUI::kCarriedFrame);
  pad(eng::PadButton::RightShoulder);
  EXPECT_EQ(carried(), (Names{"Weapon B", "Weapon A", "Weapon C"}));
  pad(eng::PadButton::RightShoulder);
  pad(eng::PadButton::RightShoulder);
  EXPECT_EQ(carried(), (Names{"Weapon B", "Weapon C", "Weapon A"})) << "it stops at the last filled slot";
  EXPECT_EQ(framed(), 2);
  EXPECT_EQ(nameShown(), "Weapon A");
  pad(eng::PadButton::North);
  EXPECT_FALSE(bar->Carrying());
  EXPECT_EQ(bar->Frame->color, game::WeaponUI::kSelectedFrame);
  pad(eng::PadButton::LeftShoulder);
  // The same shoulder button now moves only the selection, from slot 2 to slot 1, and leaves the
  // order alone.
  EXPECT_EQ(carried(), (Names{"Weapon B", "Weapon C", "Weapon A"})) << "put down, the shoulders select again";
  EXPECT_EQ(framed(), 1);
}

TEST_F(WeaponBarTest, WestDropsTheSelectedWeapon) {
  open({"Weapon A", "Weapon B", "Weapon C"});
  pad(eng::PadButton::West);
  EXPECT_TRUE(pickups().empty()) << "nothing selected, nothing dropped";
  // From nothing selected, two presses reach slot 1, so the weapon dropped is the middle one and
  // the remaining two must close the gap.
  pad(eng::PadButton::RightShoulder);
  pad(eng::PadButton::RightShoulder);
  pad(eng::PadButton::West);
  EXPECT_EQ(carried(), (Names{"Weapon A", "Weapon C"}));
  EXPECT_EQ(pickups(), Names{"Weapon B"});
  EXPECT_EQ(framed(), std::nullopt);
}

// Under the settings panel play holds: neither taps nor the pad reach the bar.
TEST_F(WeaponBarTest, TheBarIgnoresInputWhileTheSettingsPanelIsOpen) {
  open({"Weapon A", "Weapon B"});
  engine().findObjectOfType<game::OpenCloseOptionUI>()->SwitchOpenClose();
  tap(0);
  pad(eng::PadButton::RightShoulder);
  EXPECT_EQ(framed(), std::nullopt);
}

TEST(SlotNumberTest, ANumberThatIsNeitherASlotNorTheDropAreaIsLogged) {
  eng::testing::TestGame game;
  // Both edges of the slot range are tried from inside and outside: 0 and 11 pass, -1 and 12 are
  // logged. 100 passes as the drop area's number.
  for (auto [number, logged] : {std::pair{-1, true}, {0, false}, {11, false}, {12, true}, {100, false}}) {
    // A template name of its own for each number keeps the definitions apart, while the object
    // inside is called Cell, the name the logged line must carry.
    const std::string name = "Slot " + std::to_string(number);
    defineTemplate(game, name, R"({"name": "Cell", "components": [{"type": "Slot", "Number": )" + std::to_string(number) + "}]}");
    // A fresh log for each number, opened after the template is defined, so it counts only what
    // instantiating reports.
    eng::testing::ProblemLog log;
    game.engine().instantiate(name);
    ASSERT_EQ(log.problems().size(), logged ? 1u : 0u) << number;
    if (logged) {
      EXPECT_NE(log.first().find("Cell: Number " + std::to_string(number)), std::string::npos) << log.first();
    }
  }
}

}  // namespace
}  // namespace weapon_test
