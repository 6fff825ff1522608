/*
 * Turns poses into matrices and works out poses in between, from keyframes or for a tween. Both
 * ways first bend the time with `eased`, then blend each part of the pose by the resulting share.
 */
#include "runtime/motion.h"

namespace rt {
namespace {

// Four parabolas: the fall, then three ever lower bounces.
double bounceOut(double time) {
  constexpr double kSpan = 2.75;
  const double t = time * kSpan;
  const auto arc = [t](double middle, double halfWidth) {
    // Equals 1 at both ends of the arc and dips by the squared half-width between: the first
    // bounce falls back to 0.75, the next to 0.9375.
    return 1 - halfWidth * halfWidth + (t - middle) * (t - middle);
  };
  if (t < 1) return arc(0, 1);
  if (t < 2) return arc(1.5, 0.5);
  return t < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

}  // namespace

Matrix Pose::matrix() const {
  const Matrix placed{scaleX, 0, 0, scaleY, x, y};
  if (rotation == 0 && skewX == 0 && skewY == 0) return placed;
  return Matrix::translation({x, y}) * Matrix::rotation(rotation) * Matrix::scaling(scaleX, scaleY) *
         Matrix::skewing(skewX, skewY);
}

double eased(Ease ease, double time) {
  // Gives exactly 1 at the end, so a tween lands on its target.
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return time;
    case Ease::QuadOut: return time * (2 - time);
    case Ease::SineIn: return 1 - std::cos(radians(90 * time));
    case Ease::SineOut: return std::sin(radians(90 * time));
    case Ease::SineInOut: return (1 - std::cos(radians(180 * time))) / 2;
    case Ease::BounceOut: return bounceOut(time);
    case Ease::StrongOut: return 1 - std::pow(1 - time, 5);
  }
  return time;
}

Pose poseAt(std::span<const Keyframe> keys, int frame) {
  // Needs at least one key, sorted by frame. Outside their range the nearest key's pose holds.
  const auto to = std::ranges::lower_bound(keys, frame, {}, &Keyframe::frame);
  if (to == keys.end()) return keys.back().pose;
  if (to == keys.begin()) return to->pose;
  const Keyframe& from = *std::prev(to);
  // Frame 6 between keys at 1 and 11 is 5/10 of the way, bent by the later key's ease.
  const double share = eased(to->ease, static_cast<double>(frame - from.frame) / (to->frame - from.frame));
  Pose pose;
  for (const auto part :
       {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::skewX, &Pose::skewY, &Pose::alpha}) {
    pose.*part = std::lerp(from.pose.*part, to->pose.*part, share);
  }
  return pose;
}

void Tween::apply(const Pose& start, double time, Pose& pose) const {
  const double share = eased(ease, time);
  const auto move = [&](double Pose::*part, const std::optional<double>& end) {
    if (end) pose.*part = std::lerp(start.*part, *end, share);
  };
  move(&Pose::x, x);
  move(&Pose::y, y);
  move(&Pose::scaleX, scale);
  move(&Pose::scaleY, scale);
  move(&Pose::rotation, rotation);
  move(&Pose::alpha, alpha);
  if (via) {
    const Point end{x.value_or(start.x), y.value_or(start.y)};
    const double rest = 1 - share;
    // `via` pulls the path without lying on it: from (0, 0) via (50, 100) to (100, 0), half the
    // share gives (50, 50).
    pose.moveTo(start.position() * (rest * rest) + *via * (2 * rest * share) + end * (share * share));
  }
}

}  // namespace rt
