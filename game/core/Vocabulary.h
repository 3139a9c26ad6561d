#pragma once
// The game's vocabulary, each name defined once: physics layers, tags, sorting layers, the hub
// scene's name, and the save keys and files.
// Data uses the same numbers and strings: templates name a "layer" and a "tag", and
// assets/data/settings.json names the one-way and water layers, the layer pairs that never meet
// and the sorting layers in drawing order. The core tests keep this file and the settings in step.
#include <array>
#include <string_view>

namespace game {

/// Physics layers, 0..15.
namespace Layers {
inline constexpr int Ground = 0;
inline constexpr int Water = 4;
inline constexpr int Feet = 5;  // the player's feet sensor: it finds ground, no attack looks at it
inline constexpr int Player = 6;
inline constexpr int Enemy = 7;
inline constexpr int DroppedItem = 8;  // a dropped pickup that cannot be taken yet
inline constexpr int PlayerBullet = 9;
inline constexpr int EnemyBullet = 10;
inline constexpr int Item = 11;
inline constexpr int OneWay = 13;
inline constexpr int Ally = 14;
inline constexpr int AllyBullet = 15;
}  // namespace Layers

/// Object tags.
namespace Tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Ally = "Ally";
inline constexpr std::string_view PlayerBullet = "PlayerBullet";
inline constexpr std::string_view EnemyBullet = "EnemyBullet";
inline constexpr std::string_view AllyBullet = "AllyBullet";
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view MainCamera = "MainCamera";
}  // namespace Tags

/// Sorting layers, in drawing order: later ones draw on top.
namespace SortingLayers {
inline constexpr std::string_view Background = "Background";
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Equipment = "Equipment";
inline constexpr std::string_view Effect = "Effect";
inline constexpr std::string_view Foreground = "Foreground";
inline constexpr std::array<std::string_view, 5> InDrawingOrder = {Background, Default, Equipment, Effect, Foreground};
}  // namespace SortingLayers

/// Scene names.
namespace Scenes {
inline constexpr std::string_view Hub = "Start";  // the hub before the run
}  // namespace Scenes

// Save keys and files. The names are what saved games hold: never change one, add a new name
// and keep reading the old one instead.

/// Named save files; a key without one lives in the store's default file. Deleting a file
/// removes all its keys at once.
namespace SaveFiles {
inline constexpr std::string_view Resistance = "Resistance";  // the five element resistances
inline constexpr std::string_view Jewel = "jewel";            // the four jewel counts
inline constexpr std::string_view Style = "PlayerStyle";      // the chosen body style
inline constexpr std::string_view ShownBalloons = "stot";     // one key per one-time balloon shown
}  // namespace SaveFiles

namespace SaveKeys {
inline constexpr std::string_view LastLoadedStage = "LastLoadedStage";
inline constexpr std::string_view PlayerMaxHp = "PlayerMaxHp";
inline constexpr std::string_view PlayerHp = "PlayerHp";
// In the file Resistance, one per element.
inline constexpr std::string_view Electric = "Electric";
inline constexpr std::string_view Poison = "Poison";
inline constexpr std::string_view Thermal = "Thermal";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Curse = "Curse";
inline constexpr std::string_view PlayerSpeed = "PlayerSpeed";
inline constexpr std::string_view PlayerJumpPower = "PlayerJumpPower";
inline constexpr std::string_view Equipments = "Equipments";
inline constexpr std::string_view EquipmentsMaxSlot = "Equipments_MaxSlot";
// In the file jewel, one per kind.
inline constexpr std::string_view Ruby = "Ruby";
inline constexpr std::string_view Diamond = "Diamond";
inline constexpr std::string_view Sapphire = "Sapphire";
inline constexpr std::string_view Emerald = "Emerald";
inline constexpr std::string_view Coin = "coin";
inline constexpr std::string_view TimeOfDay = "timeofDay";
inline constexpr std::string_view WeatherStatus = "WeatherStatus";
inline constexpr std::string_view Body = "Body";  // in the file PlayerStyle
// The three settings, written at once when switched.
inline constexpr std::string_view SoundEffects = "SE";
inline constexpr std::string_view Music = "BGM";
inline constexpr std::string_view Language = "Language";
// Written by older builds and by nothing now; only the full reset deletes them.
inline constexpr std::string_view PlayerRecoveryPower = "PlayerRecoveryPower";
inline constexpr std::string_view Dusts = "Dusts";
}  // namespace SaveKeys

}  // namespace game
