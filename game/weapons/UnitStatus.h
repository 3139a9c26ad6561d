#pragma once
// How many weapon slots are open now (8 at a new game, 12 at most). Lives for the whole run of
// the app; loaded when a weapon unit starts, saved with the equipment list.
namespace eng {
class Store;
}  // namespace eng

namespace game {

class Unit_Status {
 public:
  static constexpr int SlotMax = 12;
  static constexpr int kStartingSlots = 8;

  static int CurrentSlot() { return currentSlot_; }
  static void CurrentSlot(int value) { currentSlot_ = value; }
  static void AddSlot();
  static bool Slot_isMax() { return currentSlot_ == SlotMax; }
  static void MAXING() { currentSlot_ = SlotMax; }

  static void StartNewRun() { currentSlot_ = kStartingSlots; }
  /// Takes "Equipments_MaxSlot", kept between a new game's count and the most.
  static void Load(const eng::Store& store);
  static void Delete(eng::Store& store);

 private:
  static inline int currentSlot_ = kStartingSlots;
};

}  // namespace game
