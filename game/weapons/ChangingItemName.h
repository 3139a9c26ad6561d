#pragma once
// Renames weapons in the saved equipment list whose names changed between builds.
namespace eng {
class Store;
}  // namespace eng

namespace game {

struct ChangingItemName {
  static void Change(eng::Store& store);
};

}  // namespace game
