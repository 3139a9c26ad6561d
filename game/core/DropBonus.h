#pragma once
// What raises an enemy's drop chances: the sapphire jewel hands the bonus to every enemy whose
// drop routine implements this (every chance is multiplied by 1 + bonus).
namespace game {

class DropBonus {
 public:
  virtual void SetDropBonus(float bonus) = 0;

 protected:
  ~DropBonus() = default;
};

}  // namespace game
