#pragma once

#include "runtime/stage.h"

namespace drive {

struct Target {
  rt::Clip* clip = nullptr;
  std::optional<rt::Point> point;  // where a pointer reaches it now, as near to its middle as can be
};

// `path` is an instance name or symbol id, with any of its ancestors before it: "dor.d4". Of several matches
// it means the reachable one drawn last or, with none reachable, the one drawn last. Throws if there is none.
Target findTarget(const rt::Stage& stage, const std::string& path);

}  // namespace drive
