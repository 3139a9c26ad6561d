/*
 * Draws the weapon bar from the inventory's published name list and turns pad presses into
 * selecting, moving and dropping weapons. update() reads the pad first and redraws afterwards, so
 * a press shows in the same frame. shown_ caches the names on display, and selected, selectNumber
 * and carrying_ hold the selection. Changes to the weapons themselves go through the unit.
 */
#include "game/weapons/WeaponUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"
#include "game/weapons/UnitStatus.h"

namespace game {
namespace {

void setShown(const eng::ObjectRef& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void WeaponUI::start() {
  // With no player or unit found, unit_ stays empty and dropping or switching does nothing.
  if (eng::GameObject* player = engine().findWithTag(Tags::Player)) unit_ = player->getComponentInChildren<Unit>();
  ShowName(false);
  // Only fills the cache; listShown_ still makes the first ShowSlots() draw the icons.
  if (InventoryManager* inventory = InventoryManager::Instance(engine())) shown_ = inventory->Equipments;
}

void WeaponUI::update() {
  // A screen over play (the settings panel) holds the pad too.
  const eng::Input* input = engine().get<eng::Input>();
  // Held time stops the pad only; the slots and the name keep refreshing.
  if (input && !engine().time().held()) ReadPad(*input);
  UpdateTheSlot();
}

void WeaponUI::UpdateTheSlot() {
  if (shownSlotCount_ != Unit_Status::CurrentSlot()) ShowExtraSlots(Unit_Status::CurrentSlot());
  ShowSlots();
  ShowSelection();
}

void WeaponUI::ShowExtraSlots(int count) {
  shownSlotCount_ = count;
  for (std::size_t i = 0; i < exslot.size(); ++i) {
    // Entry i stands for slot kFirstExtraSlot + i, and a slot is open when its number is below the
    // count.
    const bool open = kFirstExtraSlot + static_cast<int>(i) < count;
    setShown(exslot[i].back, open);
    setShown(exslot[i].image, open);
  }
}

void WeaponUI::ShowSlots() {
  InventoryManager* inventory = InventoryManager::Instance(engine());
  if (inventory == nullptr) return;
  // The unit publishes its list each frame; the icons change only when the names do.
  if (listShown_ && shown_ == inventory->Equipments) return;
  listShown_ = true;
  shown_ = inventory->Equipments;
  for (std::size_t i = 0; i < slot.size(); ++i) ShowSlot(i);
}

void WeaponUI::ShowSlot(std::size_t number) {
  if (number < slot.size() && slot[number])
    slot[number]->SetImage(number < shown_.size() ? shown_[number] : std::string(Slot::kEmpty));
}

void WeaponUI::ShowSelection() {
  // A selection can outlive its weapon when the list shrinks, so the slot is checked again each
  // time.
  const bool shown = selected && Filled(selectNumber);
  if (Frame) {
    // A clear colour hides the frame while its object stays active.
    Frame->color = !shown ? eng::Color::clear() : carrying_ ? kCarriedFrame : kSelectedFrame;
    eng::UIRect* frame = Frame->gameObject().getComponent<eng::UIRect>();
    // Meaningless when nothing is selected, but then `shown` is false and the index is not used.
    const std::size_t at = static_cast<std::size_t>(selectNumber);
    eng::UIRect* cell = shown && at < slot.size() && slot[at] ? slot[at]->gameObject().getComponent<eng::UIRect>() : nullptr;
    if (frame && cell) {
      frame->anchor = cell->anchor;
      frame->pivot = cell->pivot;
      frame->offset = cell->offset;
    }
  }
  ShowName(shown);
}

void WeaponUI::ShowName(bool shown) {
  if (!nametext) return;
  nametext->gameObject().setActive(shown);
  // Past this point selectNumber has passed Filled(), which ShowSelection() checked before asking
  // for the name.
  if (!shown) return;
  // Resolved each frame, so a language switched under the settings panel shows at once.
  const std::string& name = shown_[static_cast<std::size_t>(selectNumber)];
  const InventoryManager* inventory = InventoryManager::Instance(engine());
  const WeaponData* data = inventory ? inventory->GetData(name) : nullptr;
  nametext->text = data ? data->Name.Get(engine()) : name;
}

bool WeaponUI::Filled(int number) const { return number >= 0 && number < FilledCount(); }

// The first call picks a filled slot and the second acts on it. With slot 2 selected, Select(5)
// moves that weapon to slot 5, Select(2) only deselects, and Select(kNone) drops it.
void WeaponUI::Select(int number) {
  if (!selected) {
    if (Filled(number)) Choose(number);
    return;
  }
  // Kept aside because Deselect() resets selectNumber.
  const int from = selectNumber;
  Deselect();
  if (number == kNone) {
    Dispose(from);
  } else if (number != from) {
    Switch(from, number);
  }
}

void WeaponUI::Choose(int number) {
  selected = true;
  selectNumber = number;
  ShowSelection();
}

void WeaponUI::Deselect() {
  selected = false;
  selectNumber = kNone;
  carrying_ = false;
  ShowSelection();
}

void WeaponUI::Dispose(int targetnumber) {
  if (unit_) unit_->Dispose(targetnumber);
}

void WeaponUI::Switch(int targetnumber, int newnumber) {
  if (unit_) unit_->SwitchWeapons(targetnumber, newnumber);
}

void WeaponUI::ReadPad(const eng::Input& input) {
  // A carried weapon that is gone (dropped by the unit) is carried no more.
  carrying_ = carrying_ && selected && Filled(selectNumber);
  // Both shoulders pressed in the same frame cancel out to 0.
  const int step = (input.padButtonDown(eng::PadButton::RightShoulder) ? 1 : 0) -
                   (input.padButtonDown(eng::PadButton::LeftShoulder) ? 1 : 0);
  if (step != 0) carrying_ ? Carry(step) : StepSelection(step);
  if (!selected || !Filled(selectNumber)) return;
  if (input.padButtonDown(eng::PadButton::North)) {
    carrying_ = !carrying_;
  } else if (input.padButtonDown(eng::PadButton::West)) {
    // The selection is known to be filled here, so this takes the dropping branch of Select().
    Select(kNone);
  } else if (input.padButtonDown(eng::PadButton::East)) {
    Deselect();
  }
}

void WeaponUI::StepSelection(int step) {
  const int count = FilledCount();
  if (count == 0) return;
  if (!selected || !Filled(selectNumber)) {
    // With no valid selection, a step right enters at the first weapon and a step left at the
    // last.
    Choose(step > 0 ? 0 : count - 1);
    return;
  }
  // Adding count keeps the sum from going negative: from slot 0 of 5, a step left gives (0 - 1 +
  // 5) % 5 = 4.
  Choose((selectNumber + step + count) % count);
}

void WeaponUI::Carry(int step) {
  // Stops at the ends, whereas the selection wraps around. ReadPad() only carries a filled slot,
  // so there is at least one weapon and the upper bound is not negative.
  const int to = std::clamp(selectNumber + step, 0, FilledCount() - 1);
  if (to == selectNumber) return;
  Switch(selectNumber, to);
  // The neighbours trade places at once, as the unit publishes them next.
  const auto from = static_cast<std::size_t>(selectNumber);
  std::swap(shown_[from], shown_[static_cast<std::size_t>(to)]);
  ShowSlot(from);
  ShowSlot(static_cast<std::size_t>(to));
  selectNumber = to;
  ShowSelection();
}

}  // namespace game
