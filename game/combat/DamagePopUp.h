#pragma once
// The scene's floating numbers: damage, healing, coins and resistance gains. Values that land
// in the same 2 × 2 world-unit cell in the same colour while a number is showing merge into it;
// half a second after its last merge a number floats away in a short arc and fades out.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/combat/PopText.h"
#include "game/core/SceneSingleton.h"

namespace game {

class DamagePopUp : public SceneSingleton<DamagePopUp> {
 public:
  /// One showing number.
  struct Pop {
    float holdLeft = 0.5f;  // seconds of hold left
    int damage = 0;   // the value shown
    int element = 0;  // of the latest merge
    eng::Ref<PopText> text;
    /// Merges a value: restarts the hold and shows the sum behind the element's icon.
    void Add(int value, int valueElement);
  };
  /// A merge cell (position × 0.5, to the nearest int, halves to even) and an exact colour.
  struct Key {
    int x = 0, y = 0;
    eng::Color colour;
    bool operator==(const Key&) const = default;
  };

  /// The template of one number's text (carries a PopText).
  std::string popPrefab = "DamagePopUpText";

  /// Shows a value at a world position, or merges it into the number showing in that cell
  /// and colour. Transparent black is shown as opaque white.
  void SetPopUp(int damage, int element, eng::Vec2 position, eng::Color colour);
  /// SetPopUp on the engine's instance; nothing when its scene has none.
  static void Show(eng::Engine& engine, int damage, int element, eng::Vec2 position, eng::Color colour);
  static Key KeyOf(eng::Vec2 position, eng::Color colour);
  /// The text of a number: the element's icon tag (none for None) and the value.
  static std::string TextOf(int damage, int element);

 private:
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  eng::Sequence PopUp(Key pos, eng::Vec2 pos2, eng::Color colour, int damage, int element, std::shared_ptr<Pop> pop);
  eng::Sequence Float(eng::Ref<PopText> text);

  std::unordered_map<Key, std::shared_ptr<Pop>, KeyHash> pops_;
};

}  // namespace game
