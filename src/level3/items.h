#pragma once

namespace level3::item {

// The ids by which the bar, the art and the saved game know the items.
enum : int {
  ValveWheel = 1,
  Rod = 2,
  Bucket = 3,
  Blade = 4,
  Ball = 5,
  CircuitBoard = 6,
  OpenSpanner = 7,
  Screwdriver = 8,
  Drill = 9,
  StampedPlate = 10,
  Magnet = 11,
  Key = 12,
  BlueInk = 13,
  RedInk = 14,
  PinkInk = 15,
  GreenInk = 16,
  Hook = 17,
  Pipe = 18,
  RingSpanner = 19,
  SwitchLever = 20,
  Relay = 21,
  WaterBucket = 22,
  Hammer = 23,
  Emblem = 24,
  Broom = 25,
  Knob = 26,
  Crank = 27,
  BowHandle = 28,
  Fuse = 29,
  Cutter = 30,
  Bowl = 31,
  WetBrush = 32,
  MagnetOnRope = 33,
  Rope = 34,
  Brush = 35,
  Lens = 36,
};

}  // namespace level3::item
