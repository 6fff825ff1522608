/*
 * Provides the points, rectangles and affine maps with which clips are placed, hit and drawn.
 * Matrices chain by multiplication, the parent's on the left, and an inverse carries a point back
 * into a clip's own coordinates. Rectangles without area count as nothing: they add nothing to a
 * union and come out of an intersection as the zero rectangle.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
  bool operator==(const Point&) const = default;
};

// Holds its left and top edges but not its right and bottom ones.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  // The smallest rectangle of whole units around this one.
  Rect roundedOut() const { return between({std::floor(x), std::floor(y)}, {std::ceil(right()), std::ceil(bottom())}); }

  static Rect between(Point topLeft, Point bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  }
  friend Rect operator&(const Rect& a, const Rect& b) {
    // Rectangles that lie apart give a negative size here: spans 0 to 10 and 20 to 30 make a width
    // of -10. Returning `Rect{}` instead makes such results compare equal.
    const Rect shared = between({std::max(a.x, b.x), std::max(a.y, b.y)},
                                {std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())});
    return shared.empty() ? Rect{} : shared;
  }
  friend Rect operator|(const Rect& a, const Rect& b) {
    // Without this, an empty rectangle at (0, 0) would stretch the union to the origin.
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    return between({std::min(a.x, b.x), std::min(a.y, b.y)},
                   {std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())});
  }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kStageArea{0, 0, 800, 480};

inline double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix skewing(double degreesX, double degreesY) {
    // `degreesX` shifts x in proportion to y: 45 degrees take (0, 10) to about (10, 10).
    return {1, std::tan(radians(degreesY)), std::tan(radians(degreesX)), 1, 0, 0};
  }
  static Matrix rotation(double degrees) {
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    // A positive angle turns the x axis towards the y axis: 90 degrees take (1, 0) to about (0,
    // 1).
    return {cos, sin, -sin, cos, 0, 0};
  }

  // The determinant is the factor by which areas grow. A scale of 0.0005 both ways gives 2.5e-7
  // and counts as flat.
  bool invertible() const { return std::abs(a * d - b * c) > 1e-6; }
  // Divides by the determinant, so check `invertible` first.
  Matrix inverse() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  // Applies `inner` first.
  Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the mapped rectangle.
  Rect operator*(const Rect& r) const {
    const Point centre = *this * r.centre();
    // Absolute values keep the size positive under mirroring. A quarter turn makes a 100 by 50
    // rectangle 50 by 100.
    const Point half{(std::abs(a) * r.width + std::abs(c) * r.height) / 2,
                     (std::abs(b) * r.width + std::abs(d) * r.height) / 2};
    return Rect::between(centre - half, centre + half);
  }
  bool operator==(const Matrix&) const = default;
};

}  // namespace rt
