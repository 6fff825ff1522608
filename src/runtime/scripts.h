#pragma once

#include "runtime/library.h"

namespace rt {

class Clip;

using Script = std::function<void(Clip&)>;

// The frame scripts of a library's symbols, and what those scripts expect of the art.
class Scripts {
 public:
  // The scripts of one frame run in the order given, for as long as the clip stays on that frame.
  void onFrame(std::string_view symbolId, Frame frame, Script script);
  // States that the symbol has `frame` and, if one is named, a descendant `child` on it. With no
  // frame, the child may stand on any.
  void expect(std::string_view symbolId, Frame frame, std::string child = {});

  void run(Clip& clip) const;
  // One line for each expected symbol, frame or child that the library lacks.
  std::vector<std::string> missingFrom(const Library& library) const;

 private:
  struct Entry {
    Frame frame;
    Script script;
    std::string child;
  };

  std::map<std::string, std::vector<Entry>, std::less<>> bySymbol_;
};

}  // namespace rt
