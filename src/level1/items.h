#pragma once

namespace level1::item {

// The ids by which the bar, the art and the saved game know the items.
enum : int {
  Tongs = 1,
  Spanner = 2,
  Scraper = 3,
  SteelRod = 4,
  Hook = 5,
  Rosette = 6,
  Star = 7,
  PryBar = 8,
  Magnet = 9,
  IronKey = 10,
  Screwdriver = 11,
  DrawerHandle = 12,
  Knife = 13,
  Crank = 14,
  Saw = 15,
  Axe = 16,
  BrassKey = 17,
  SilverKey = 18,
  Note = 19,
  WindingKey = 20,
  Lever = 21,
  Cross = 22,
  Cylinder = 23,
  LampOil = 24,
  Broom = 25,
  OiledTorch = 26,
  CapstanBar = 27,
  Flint = 28,
  Emerald = 29,
  BurningTorch = 30,
  WireCutters = 31,
  GlassCutter = 32,
  Ruby = 33,
  CaptainsKey = 34,
};

}  // namespace level1::item
