/*
 * Flattens the clip tree into a list of drawings, parents before children. Matrix, alpha, window
 * and glow pass down by value, so what one clip changes reaches its descendants but not its
 * siblings.
 */
#include "runtime/display_list.h"

namespace rt {
namespace {

void narrowToIris(const Iris& iris, const Rect& whole, Drawing& drawing) {
  const Point half = Point{whole.width, whole.height} * (iris.open / 2);
  if (iris.shape == IrisShape::Circle) {
    // The radius is half the diagonal, so a fully open circle reaches the corners: an 80 by 60 box
    // gives hypot(40, 30) = 50.
    drawing.porthole = {whole.centre(), std::hypot(half.x, half.y)};
  } else {
    drawing.window = drawing.window & Rect::between(whole.centre() - half, whole.centre() + half);
  }
}

bool hidesStage(const Drawing& drawing, const Rect& shown) {
  // `shown` is an upright box, which a turned or skewed picture would not fill, hence the test of
  // `b` and `c`.
  return drawing.symbol->picture->opaque() && shown == kStageArea && drawing.alpha >= 1 && !drawing.porthole &&
         drawing.toStage.b == 0 && drawing.toStage.c == 0;
}

void list(const Clip& clip, Drawing drawing, DisplayList& drawings) {
  if (!clip.visible) return;
  const Symbol& symbol = clip.symbol();
  drawing.symbol = &symbol;
  drawing.toStage = drawing.toStage * clip.pose.matrix();
  drawing.alpha *= std::clamp(clip.pose.alpha, 0.0, 1.0);
  if (symbol.window) drawing.window = drawing.window & drawing.toStage * *symbol.window;
  if (clip.iris()) narrowToIris(*clip.iris(), clip.bounds(), drawing);
  if (clip.glow) drawing.glow = clip.glow;
  if (drawing.alpha <= 0 || drawing.window.empty() || !drawing.toStage.invertible()) return;

  if (symbol.picture) {
    const Rect shown = drawing.toStage * symbol.picture->bounds() & drawing.window;
    if (hidesStage(drawing, shown)) drawings.clear();
    if (!shown.empty()) drawings.push_back(drawing);
  } else if (symbol.field && !clip.text.empty()) {
    drawings.push_back(drawing);
    // Set on the stored copy alone, so that children do not inherit the text.
    drawings.back().text = clip.text;
  }
  for (const auto& child : clip.children()) list(*child, drawing, drawings);
}

}  // namespace

DisplayList displayListOf(const Clip& root) {
  DisplayList drawings;
  list(root, {}, drawings);
  return drawings;
}

}  // namespace rt
