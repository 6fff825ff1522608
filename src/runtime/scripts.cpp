/*
 * Keeps frame scripts and expectations of the art in one list for each symbol id. While a clip
 * plays, run picks from that list the scripts of its current frame; missingFrom checks the same
 * list against a library.
 */
#include "runtime/scripts.h"

#include "runtime/clip.h"

namespace rt {

void Scripts::onFrame(std::string_view symbolId, Frame frame, Script script) {
  bySymbol_[std::string(symbolId)].push_back({.frame = frame, .script = std::move(script)});
}

void Scripts::expect(std::string_view symbolId, Frame frame, std::string child) {
  bySymbol_[std::string(symbolId)].push_back({.frame = frame, .child = std::move(child)});
}

void Scripts::run(Clip& clip) const {
  const auto found = bySymbol_.find(clip.symbol().id);
  if (found == bySymbol_.end()) return;
  const int frame = clip.frame();
  for (const Entry& entry : found->second) {
    // A script may send the clip to another frame or off the stage; the scripts after it are then
    // dropped.
    if (clip.frame() != frame || !clip.onStage()) return;
    if (entry.script && clip.symbol().numberOf(entry.frame) == frame) entry.script(clip);
  }
}

std::vector<std::string> Scripts::missingFrom(const Library& library) const {
  std::vector<std::string> missing;
  for (const auto& [id, entries] : bySymbol_) {
    const auto places = library.placesOf(id);
    if (places.empty()) missing.push_back("no symbol " + id);
    for (const Symbol* symbol : places) {
      for (const Entry& entry : entries) {
        const int frame = symbol->numberOf(entry.frame);
        // Entries with scripts are checked here too. A missing frame skips the child test, so one
        // entry gives at most one line for each symbol.
        if (entry.frame && frame == 0) {
          missing.push_back(id + " has no frame " + entry.frame.describe());
        } else if (!entry.child.empty() && !symbol->holds(entry.child, frame)) {
          missing.push_back(id + " has no " + entry.child + (entry.frame ? " on frame " + entry.frame.describe() : ""));
        }
      }
    }
  }
  return missing;
}

}  // namespace rt
