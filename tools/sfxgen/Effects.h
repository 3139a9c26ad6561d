#pragma once
// Sound effects as tables of parameters: each effect is a few tone layers, each with its own start.
#include <string>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfxgen {

inline constexpr double kEffectPeakDb = -3;

struct Layer {
  Tone tone;
  double gate = 0.05;  ///< seconds until the release begins
  double delay = 0;    ///< seconds after the effect starts
};

struct Effect {
  std::string name;
  std::vector<Layer> layers;
};

/// The game's effects: hit, swing, coin, pickup, heal, splash, explosion, zap, summon, sign_open,
/// balloon_pop and purchase, the weapons' sword_swish, axe_chop, shield_open, bullet_cut and
/// weapon_pickup, the ranged weapons' bow_twang, gun_bang, scatter_blast,
/// water_gulp, ember_whoosh, fly_buzz and magic_zap, the enemies' deaths: squelch, croak, grunt and
/// crunch, and the jewels' jewel_pickup and jewel_loss.
const std::vector<Effect>& effectCatalogue();

/// Mixes the layers and normalises the peak to kEffectPeakDb; the end is silent.
Samples renderEffect(const Effect& effect, std::uint32_t seed = 1);

}  // namespace sfxgen
