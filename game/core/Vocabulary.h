#pragma once
// The game's vocabulary, each name defined once: physics layers, tags and sorting layers.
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

}  // namespace game
