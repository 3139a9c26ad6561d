// The selling set as data, and what the panel does with a ware the catalogue does not know.
#include "engine/data/Json.h"
#include "tests/game/items/TradeFixture.h"
#include "tests/support/ProblemLog.h"

namespace trade_test {
namespace {

// One row of the table below. `sizes` needs two entries, since the test indexes both pools, and
// `firstCosts` lists prices in pool order, so order counts as well as value.
struct SetCase {
  const char* what;
  const char* ware;  // the "ware" member
  std::vector<std::size_t> sizes;  // of the two pools read
  std::vector<int> firstCosts;     // of the first pool
  int problems;
};

class TradeSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(TradeSetTest, ReadsTwoPoolsAndLogsWhatItMends) {
  const SetCase& c = GetParam();
  // The ware text goes in unquoted, so a row can hold any JSON value there: the row with 7 gives a
  // set whose "ware" is a number and not a list.
  const auto asset = eng::parseJson(std::string(R"({"kind": "TradeSet", "name": "T", "ware": )") + c.ware + "}", "t.json");
  ASSERT_TRUE(asset);
  eng::testing::ProblemLog log;
  const game::TradeSet set = game::TradeSet::read(*asset, "TradeSet \"T\"");
  // Two pools are expected even from a row that gives none or three; the two index accesses that
  // follow rely on this, hence the assert.
  ASSERT_EQ(set.ware.size(), 2u);
  EXPECT_EQ(set.ware[0].pattern.size(), c.sizes[0]);
  EXPECT_EQ(set.ware[1].pattern.size(), c.sizes[1]);
  std::vector<int> costs;
  for (const game::Pattern& p : set.ware[0].pattern) costs.push_back(p.cost);
  EXPECT_EQ(costs, c.firstCosts);
  // An exact count, so a mend that goes unlogged fails as surely as one logged twice. The price of
  // -5, for example, must read as 0 and add one problem.
  EXPECT_EQ(log.problems().size(), static_cast<std::size_t>(c.problems)) << log.first();
  if (c.problems > 0) {
    EXPECT_NE(log.first().find("TradeSet \"T\""), std::string::npos) << "names the set: " << log.first();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, TradeSetTest,
    ::testing::Values(
        SetCase{"two pools", R"([{"pattern": [{"name": "A", "cost": 5}]}, {"pattern": [{"name": "B", "cost": 9}]}])", {1, 1}, {5}, 0},
        SetCase{"a third pool is left out",
                R"([{"pattern": [{"name": "A", "cost": 5}]}, {"pattern": []}, {"pattern": [{"name": "C", "cost": 1}]}])", {1, 0}, {5}, 2},
        SetCase{"a missing second pool is empty", R"([{"pattern": [{"name": "A", "cost": 5}, {"name": "B", "cost": 6}]}])", {2, 0}, {5, 6}, 1},
        SetCase{"a negative price is free", R"([{"pattern": [{"name": "A", "cost": -5}]}, {"pattern": [{"name": "B", "cost": 1}]}])", {1, 1}, {0}, 1},
        SetCase{"a medicine without an icon", R"([{"pattern": [{"name": "M", "cost": 3, "pickup": "Medicine"}]}, {"pattern": [{"name": "B", "cost": 1}]}])", {1, 1}, {3}, 1},
        SetCase{"no list at all", R"(7)", {0, 0}, {}, 1},
        SetCase{"no pools", R"({})", {0, 0}, {}, 1}),
    [](const ::testing::TestParamInfo<SetCase>& param) {
      // GoogleTest takes only letters, digits and underscores in a parameter's name, so "no list
      // at all" becomes no_list_at_all. Two rows whose texts differ only in punctuation would
      // collide. The cast keeps isalnum defined for chars that are negative.
      std::string name = param.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// A ware naming no weapon kind is logged and never offered: its icon is not shown.
TEST_F(TradeTest, AWareTheCatalogueDoesNotKnowIsNeverOffered) {
  open();
  wares({{"Weapon Z", 5}}, {{"Weapon A", 5}});
  // Created after the scene has loaded, so that the first problem it holds comes from placing the
  // trader.
  eng::testing::ProblemLog log;
  ASSERT_TRUE(placeTrader());
  EXPECT_NE(log.first().find("\"Weapon Z\""), std::string::npos) << log.first();
  // The first pool holds nothing but the unknown weapon, so the outcome does not hang on the draw:
  // whatever is drawn for the first offer is Weapon Z. The sixth comes from the other pool and
  // must be unaffected.
  EXPECT_FALSE(board("Offer1")->activeSelf());
  EXPECT_TRUE(board("Offer6")->activeSelf());
  seller->Select1();
  EXPECT_EQ(seller->selected(), game::TradeSystem_MAIN::kNone);
}

}  // namespace
}  // namespace trade_test
