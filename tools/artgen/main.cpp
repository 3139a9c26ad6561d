// Draws the game's pixel art from the pixel maps in this folder and writes PNG files, then
// packs them all into one sheet for the game's start-up.
//   artgen <sprites folder>
#include <cstdio>

#include "tools/artgen/Backdrop.h"
#include "tools/artgen/Balloons.h"
#include "tools/artgen/EffectWeapons.h"
#include "tools/artgen/Effects.h"
#include "tools/artgen/Enemies.h"
#include "tools/artgen/FlyingEnemies.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Interface.h"
#include "tools/artgen/Jewels.h"
#include "tools/artgen/Loot.h"
#include "tools/artgen/Pack.h"
#include "tools/artgen/Player.h"
#include "tools/artgen/RangedWeapons.h"
#include "tools/artgen/Sandbox.h"
#include "tools/artgen/Signs.h"
#include "tools/artgen/Spawners.h"
#include "tools/artgen/Tiles.h"
#include "tools/artgen/Trader.h"
#include "tools/artgen/WeaponBar.h"
#include "tools/artgen/Weapons.h"

// Runs the drawing steps one after another on the same folder and reports through the exit status:
// 0 when everything was written, 1 when a step failed, 2 for a wrong command line. The closing
// message goes to stdout only on full success.
int main(int argc, char** argv) {
  // argc counts the program's own name, so exactly one argument gives 2; a folder name with an
  // unquoted space arrives as two arguments, gives 3 and ends here.
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <sprites folder>\n");
    return 2;
  }
  // A step that returns false ends the run, so packSprites is reached only after every drawing
  // step has reported success. A new drawing step belongs above it, or its sprites miss the sheet.
  if (!artgen::drawSandbox(argv[1])) return 1;
  if (!artgen::drawInterface(argv[1])) return 1;
  if (!artgen::drawPlayer(argv[1])) return 1;
  if (!artgen::drawEnemies(argv[1])) return 1;
  if (!artgen::drawFlyingEnemies(argv[1])) return 1;
  if (!artgen::drawIcons(argv[1])) return 1;
  if (!artgen::drawTiles(argv[1])) return 1;
  if (!artgen::drawSigns(argv[1])) return 1;
  if (!artgen::drawWeaponBar(argv[1])) return 1;
  if (!artgen::drawWeapons(argv[1])) return 1;
  if (!artgen::drawRangedWeapons(argv[1])) return 1;
  if (!artgen::drawTrader(argv[1])) return 1;
  if (!artgen::drawJewels(argv[1])) return 1;
  if (!artgen::drawLoot(argv[1])) return 1;
  if (!artgen::drawBalloons(argv[1])) return 1;
  if (!artgen::drawEffects(argv[1])) return 1;
  if (!artgen::drawEffectWeapons(argv[1])) return 1;
  if (!artgen::drawSpawners(argv[1])) return 1;
  if (!artgen::drawBackdrop(argv[1])) return 1;
  if (!artgen::packSprites(argv[1])) return 1;  // last: it packs everything drawn above
  std::printf("sprites written to %s\n", argv[1]);
  return 0;
}
