/*
 * Resolves a dotted path to a clip and a point where a hit test lands on it. Matches are gathered
 * from the whole clip tree, then probed from last to first until one yields a point.
 */
#include "drive/targets.h"

namespace drive {
namespace {

// In drawing order.
void collect(rt::Clip& clip, std::string_view path, std::vector<rt::Clip*>& matches) {
  const size_t dot = path.find('.');
  const std::string_view step = path.substr(0, dot);
  if (!step.empty() && (clip.name() == step || clip.symbol().id == step)) {
    if (dot == std::string_view::npos) {
      // The path stays whole here, so descendants matching the last step are added too.
      matches.push_back(&clip);
    } else {
      path.remove_prefix(dot + 1);
    }
  }
  for (const auto& child : clip.children()) collect(*child, path, matches);
}

bool reaches(const rt::Stage& stage, rt::Point point, const rt::Clip& wanted) {
  // A hit on a descendant of the wanted clip counts, hence the climb.
  for (const rt::Clip* clip = stage.root().targetAt(point); clip; clip = clip->parent()) {
    if (clip == &wanted) return true;
  }
  return false;
}

// Searches outwards from the middle, ring by ring.
std::optional<rt::Point> reachablePoint(const rt::Stage& stage, const rt::Clip& clip) {
  for (const rt::Clip* above = &clip; above; above = above->parent()) {
    if (!above->visible || !above->inputEnabled) return std::nullopt;
  }
  const rt::Rect box = clip.bounds() & rt::kStageArea;
  const rt::Point middle{std::floor(box.centre().x), std::floor(box.centre().y)};
  const double longerSide = std::max(box.width, box.height);
  // A 200 by 90 box gets spacing 4, so rings 0 to 25.
  const double spacing = std::ceil(longerSide / 60);
  for (int ring = 0; !box.empty() && ring * spacing <= longerSide / 2; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      // Top and bottom rows visit every column, other rows just the two ends. Ring 0 takes the
      // first case, avoiding an endless step of 0.
      for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
        const rt::Point point = middle + rt::Point{column * spacing, row * spacing};
        if (box.contains(point) && reaches(stage, point, clip)) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

Target findTarget(const rt::Stage& stage, const std::string& path) {
  std::vector<rt::Clip*> matches;
  collect(stage.root(), path, matches);
  if (matches.empty()) throw std::runtime_error("there is no " + path);
  for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
    if (const auto point = reachablePoint(stage, **match)) return {*match, point};
  }
  return {matches.back(), std::nullopt};
}

}  // namespace drive
