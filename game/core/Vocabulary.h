#pragma once
// The game's vocabulary, each name defined once.
#include <string_view>

namespace game {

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
