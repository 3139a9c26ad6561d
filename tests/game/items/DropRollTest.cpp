// The drop routine's dice, without a scene: the chance rule, the draws one death takes, the coin
// values and the designer values that are kept sane.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/Drop.h"
#include "tests/game/items/LootFixture.h"
#include "tests/support/ProblemLog.h"

namespace loot_test {
namespace {

struct ChanceCase {
  float r;  // the draw, 0..100
  float rate;
  float bonus;
  bool wins;
};

// A draw wins when it is below rate + rate × bonus: 25 % becomes 50 % with a bonus of 1, 100 %
// fails only on a draw of exactly 100 unless a bonus lifts it, and 0 % never wins.
TEST(DropChanceTest, ADrawWinsBelowTheRateRaisedByTheBonus) {
  for (const ChanceCase& c : {ChanceCase{24.99f, 25, 0, true}, ChanceCase{25, 25, 0, false},
                              ChanceCase{49.99f, 25, 1, true}, ChanceCase{50, 25, 1, false},
                              ChanceCase{99.99f, 100, 0, true}, ChanceCase{100, 100, 0, false},
                              ChanceCase{100, 100, 0.01f, true}, ChanceCase{0, 0, 0, false},
                              ChanceCase{0, 0, 10, false}}) {
    EXPECT_EQ(game::Drop::Wins(c.r, c.rate, c.bonus), c.wins) << c.r << " against " << c.rate << " with bonus " << c.bonus;
  }
}

/// The share of deaths (of 4000) that leave a coin, a medicine and the weapon.
struct Shares {
  double coin = 0, medicine = 0, weapon = 0;
};
Shares sharesOf(const game::Drop& drop) {
  eng::Random random(11);
  constexpr int kDeaths = 4000;
  int coins = 0, medicines = 0, weapons = 0;
  for (int death = 0; death < kDeaths; ++death) {
    const game::Drop::Loot loot = drop.Roll(random);
    coins += loot.coin.has_value();
    medicines += loot.medicine;
    weapons += static_cast<int>(loot.weapons.size());
  }
  return {coins / double(kDeaths), medicines / double(kDeaths), weapons / double(kDeaths)};
}

struct BonusCase {
  float bonus;
  Shares expected;
};

// Over many deaths the defaults (coin 25 %, medicine 12 %) and a 4 % weapon come out as their
// chances, doubled by a bonus of 1; a sure weapon stays sure and an impossible one impossible.
TEST(DropChanceTest, DeathsLeaveLootAsOftenAsTheChancesSay) {
  for (const BonusCase& c : {BonusCase{0, {0.25, 0.12, 0.04}}, BonusCase{1, {0.5, 0.24, 0.08}}}) {
    game::Drop drop;
    drop.item = {{"Bronze Sword", 4}};
    drop.dropfixrate = c.bonus;
    const Shares shares = sharesOf(drop);
    EXPECT_NEAR(shares.coin, c.expected.coin, 0.025) << "bonus " << c.bonus;
    EXPECT_NEAR(shares.medicine, c.expected.medicine, 0.02) << "bonus " << c.bonus;
    EXPECT_NEAR(shares.weapon, c.expected.weapon, 0.012) << "bonus " << c.bonus;
  }
  game::Drop sure;
  sure.item = {{"Bronze Sword", 100}, {"Hand Axe", 0}};
  sure.dropfixrate = 0.5f;
  EXPECT_EQ(sharesOf(sure).weapon, 1.0) << "the sure one every time, the impossible one never";
}

struct DrawCase {
  const char* what;
  int weapons;
  bool medicine, coin;
  int coinChance;
  int draws;
};

// One draw per weapon entry, then medicine, then the coin, whether or not medicine or coins can
// drop; a coin that drops draws its value once more.
TEST(DropChanceTest, EachDeathDrawsOncePerWeaponEntryThenForMedicineAndTheCoin) {
  for (const DrawCase& c : {DrawCase{"an empty list", 0, true, true, 0, 2},
                            DrawCase{"three entries", 3, true, true, 0, 5},
                            DrawCase{"medicine and coins off", 1, false, false, 100, 3},
                            DrawCase{"a coin that drops", 2, true, true, 100, 5}}) {
    game::Drop drop;
    drop.item.assign(static_cast<std::size_t>(c.weapons), game::DropSet{"Bronze Sword", 50});
    drop.isDropMedicine = c.medicine;
    drop.isDropCoin = c.coin;
    drop.Coindroprate = c.coinChance;
    drop.volume = {1, 9};
    eng::Random rolled(5), counted(5);
    drop.Roll(rolled);
    for (int draw = 0; draw < c.draws; ++draw) counted.next();
    EXPECT_EQ(rolled.next(), counted.next()) << c.what << ": " << c.draws << " draws";
  }
}

// A coin's value is a whole number from the range's low end to its high end, both included.
TEST(DropChanceTest, ACoinIsWorthAnyValueOfTheRangeWithBothEnds) {
  for (const auto& [low, high] : {std::pair{5, 5}, std::pair{2, 4}}) {
    game::Drop drop;
    drop.Coindroprate = 100;
    drop.dropfixrate = 1;
    drop.volume = {low, high};
    eng::Random random(3);
    std::set<int> values;
    for (int death = 0; death < 300; ++death) values.insert(drop.Roll(random).coin.value());
    std::set<int> expected;
    for (int v = low; v <= high; ++v) expected.insert(v);
    EXPECT_EQ(values, expected) << low << ".." << high;
  }
}

using DropDataTest = LootTest;

// Values out of range are logged and kept sane: the coin chance within 0..100, a coin range
// turned the right way up and not negative, a drop rate within 0..100. A malformed entry (a
// misspelt field, no rate) is logged with the file and keeps the list empty.
TEST_F(DropDataTest, DesignerValuesOutOfRangeAreLoggedAndKeptSane) {
  struct Case {
    const char* fields;
    int coinChance, low, high;
    std::vector<float> rates;
    const char* logged;  // part of the line
  };
  for (const Case& c : {Case{R"("Coindroprate": 150)", 100, 0, 0, {}, "Coindroprate 150"},
                        Case{R"("Coindroprate": -5)", 0, 0, 0, {}, "Coindroprate -5"},
                        Case{R"("volume": {"min": 6, "max": 2})", 25, 2, 6, {}, "volume 6..2"},
                        Case{R"("volume": {"min": -3, "max": 4})", 25, 0, 4, {}, "volume -3..4"},
                        Case{R"("item": [{"name": "Bronze Sword", "rate": 250}])", 25, 0, 0, {100}, "rate of \"Bronze Sword\""},
                        Case{R"("item": [{"name": "Bronze Sword", "rte": 5}])", 25, 0, 0, {}, "has no field \"rte\""},
                        Case{R"("item": [{"name": "Bronze Sword"}])", 25, 0, 0, {}, "needs a finite \"rate\""}}) {
    eng::testing::ProblemLog log;
    const game::EnemyHealth* made = enemy({10, 2}, c.fields);
    ASSERT_NE(made, nullptr) << c.fields;
    const game::Drop& drop = *made->gameObject().getComponent<game::Drop>();
    EXPECT_EQ(drop.Coindroprate, c.coinChance) << c.fields;
    EXPECT_EQ(drop.volume.min, c.low) << c.fields;
    EXPECT_EQ(drop.volume.max, c.high) << c.fields;
    std::vector<float> rates;
    for (const game::DropSet& entry : drop.item) rates.push_back(entry.rate);
    EXPECT_EQ(rates, c.rates) << c.fields;
    EXPECT_NE(log.first().find(c.logged), std::string::npos) << c.fields << " logged " << log.first();
    if (std::string(c.fields).find("item") != std::string::npos) {
      EXPECT_NE(log.first().find("Loot Enemy"), std::string::npos) << "names the file: " << log.first();
    }
  }
}

}  // namespace
}  // namespace loot_test
