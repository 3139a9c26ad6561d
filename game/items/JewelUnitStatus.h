#pragma once
// How many of each jewel the player carries (0..10 each). Lives for the whole run of the app;
// saved in the file "jewel" with the progress and lost at death.
#include <array>

namespace eng {
class Store;
}  // namespace eng

namespace game {

enum class Jewel { Ruby = 0, Diamond = 1, Sapphire = 2, Emerald = 3, Length = 4 };

class JewelUnit_Status {
 public:
  static constexpr int kMost = 10;

  static int ruby() { return counts_[0]; }
  static int diamond() { return counts_[1]; }
  static int sapphire() { return counts_[2]; }
  static int emerald() { return counts_[3]; }
  static void ruby(int value) { set(Jewel::Ruby, value); }
  static void diamond(int value) { set(Jewel::Diamond, value); }
  static void sapphire(int value) { set(Jewel::Sapphire, value); }
  static void emerald(int value) { set(Jewel::Emerald, value); }

  /// The count of a kind; 0 for anything that is not one of the four.
  static int count(Jewel jewel);
  /// The count as the kind's power feels it: within 0..10, also when a stored count was above.
  static int strength(Jewel jewel);
  /// True at 10; any value outside the four kinds answers true.
  static bool isMax(Jewel jewel);
  static void Add(Jewel jewel);
  static void Delete(Jewel jewel);
  static void StartNewRun() { counts_.fill(0); }
  static void Save(eng::Store& store);
  /// Loads the four counts (default 0). A count above 10 loads as it is stored (the next Add or
  /// Delete brings it back into 0..10); a negative one, which nothing writes, loads as 0.
  static void Load(const eng::Store& store);
  /// Deletes the file "jewel".
  static void Delete(eng::Store& store);
  static void MAXING();

 private:
  static void set(Jewel jewel, int value);
  static inline std::array<int, 4> counts_{};
};

}  // namespace game
