#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>

#include "runtime/geometry.h"

namespace rt {

using Duration = std::chrono::microseconds;

// How a clip stands in its parent. It turns and scales about its own origin; angles are in degrees.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double skewX = 0;
  double skewY = 0;
  double alpha = 1;

  Point position() const { return {x, y}; }
  void moveTo(Point p) { x = p.x, y = p.y; }
  void setScale(double scale) { scaleX = scaleY = scale; }
  Matrix matrix() const;
};

enum class Ease { Linear, QuadOut, SineIn, SineOut, SineInOut, BounceOut, StrongOut };

// Maps the share of time gone by, 0 to 1, to the share of the way covered.
double eased(Ease ease, double time);

struct Keyframe {
  int frame = 1;
  Pose pose;
  Ease ease = Ease::SineInOut;  // of the way from the key before
};

// `keys` is not empty and in frame order. The first and last poses hold before and after them.
Pose poseAt(std::span<const Keyframe> keys, int frame);

// Moves the named parts of a pose to these values; the other parts are left alone.
struct Tween {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<Point> via;  // the control point of a curved path to (x, y)
  std::optional<double> scale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  Duration over{};
  Ease ease = Ease::QuadOut;
  std::function<void()> then;

  void apply(const Pose& start, double time, Pose& pose) const;
};

enum class IrisShape { Circle, Square };

struct Iris {
  IrisShape shape = IrisShape::Circle;
  double open = 0;  // 1 shows the whole clip
};

}  // namespace rt
