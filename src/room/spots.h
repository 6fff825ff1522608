#pragma once

#include "runtime/clip.h"

namespace room {

class Level;

// Where a room view keeps its spots; the names are paths from the level's clip.
struct ViewLayout {
  const char* holder;
  const char* backButton;
  int firstSpot;
  int lastSpot;
};

struct SpotOptions {
  std::vector<ViewLayout> views;
  const char* clipStem = "m";
  const char* buttonStem = nullptr;  // if set, these take the taps in place of the spot clips
  rt::Duration openDelay{};
  rt::Event backEvent = rt::Event::Click;
  bool backClicks = true;           // the back button sounds "Button"
  bool zoomDeselects = false;       // opening and closing a close-up drop the selection
  bool innerZoomHidesBack = false;  // else the back button stays in sight, taking no input
};

// The spots of the room view shown. A spot clip's frame 1 is its room look and frame 2 its close-up.
class Spots {
 public:
  Spots(Level& level, SpotOptions options) : level_(level), options_(std::move(options)) {}

  // Arms the view just entered, and opens the close-up that `TopCount` names again.
  void enterView();
  // Arms the spots that the level says can be opened, and disarms the others.
  void arm();
  // Closes the close-up: every spot goes back to its room look.
  void endFun();
  // Returns to browsing, but leaves every spot on its frame.
  void endFun1();
  // An inner zoom brings its own back button, so the view's is set aside meanwhile.
  void setInnerZoom(bool inside);

  rt::Clip& spot(int number) const;
  rt::Clip& backButton() const;

 private:
  void open(int number);
  void show(int number);
  void setArmed(int number, bool armed);
  const ViewLayout& view() const;

  Level& level_;
  SpotOptions options_;
};

}  // namespace room
