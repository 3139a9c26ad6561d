#pragma once
// The weapon bar: twelve slots showing the carried weapons in slot order (the four last ones only
// once opened), a red frame on the selected one with its name, and a drop area. A tap selects a
// weapon, a second tap moves it to the tapped slot or drops it on the drop area.
// On a gamepad the shoulder buttons step the selection through the filled slots; north picks the
// selected weapon up, the shoulders then carry it slot by slot and north again puts it down; west
// drops it; east lets go of the selection.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIImage.h"
#include "engine/render/ui/UIText.h"
#include "game/weapons/Slot.h"

namespace eng {
class Input;
}  // namespace eng

namespace game {

class Unit;

class WeaponUI : public eng::Component {
 public:
  /// An extra slot (8-11): its frame and its icon, shown once the slot is open.
  struct ExSlot {
    eng::ObjectRef back;
    eng::ObjectRef image;
  };
  /// No slot selected; as a tap, the drop area.
  static constexpr int kNone = 100;
  static constexpr int kFirstExtraSlot = 8;
  static constexpr eng::Color kSelectedFrame{1, 0, 0, 1};
  static constexpr eng::Color kCarriedFrame{1, 0.8f, 0.1f, 1};

  eng::Ref<eng::UIText> nametext;
  std::vector<eng::Ref<Slot>> slot;
  std::vector<ExSlot> exslot;
  eng::Ref<eng::UIImage> Frame;
  bool selected = false;
  int selectNumber = kNone;

  void start() override;
  void update() override;
  void UpdateTheSlot();
  /// One tap: on a slot (its number) or on the drop area (kNone).
  void Select(int number);
  void Dispose(int targetnumber);
  void Switch(int targetnumber, int newnumber);
  /// The selected weapon is picked up with the pad and moves with the shoulder buttons.
  bool Carrying() const { return carrying_; }

 private:
  void Choose(int number);
  void Deselect();
  bool Filled(int number) const;
  int FilledCount() const { return static_cast<int>(shown_.size()); }
  void ShowExtraSlots(int count);
  void ShowSlots();
  void ShowSlot(std::size_t number);
  void ShowSelection();
  void ShowName(bool shown);

  void ReadPad(const eng::Input& input);
  /// Moves the selection to the next (+1) or previous (-1) filled slot, wrapping; with none
  /// selected, +1 takes the first and -1 the last.
  void StepSelection(int step);
  /// Moves the carried weapon one slot along; it stops at either end of the filled slots.
  void Carry(int step);

  eng::Ref<Unit> unit_;
  std::vector<std::string> shown_;  // the equipment list last shown
  bool listShown_ = false;
  int shownSlotCount_ = 0;
  bool carrying_ = false;
};

}  // namespace game

/// {"back": path, "image": path}: both name objects of the tree.
template <>
struct eng::FieldCodec<game::WeaponUI::ExSlot> {
  static bool read(const Value& v, game::WeaponUI::ExSlot& out, BindContext& ctx) {
    const Value* back = v.find("back");
    const Value* image = v.find("image");
    return back && image && FieldCodec<ObjectRef>::read(*back, out.back, ctx) &&
           FieldCodec<ObjectRef>::read(*image, out.image, ctx);
  }
};
