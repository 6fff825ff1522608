#pragma once

#include <array>

namespace level3 {

// One attempt at the valve board. The valves open in the order of their numbers: each is pressed, and then
// the selector is turned on to that valve's position.
class ValveSequence {
 public:
  static constexpr int kValves = 8;

  explicit ValveSequence(bool clueSeen) : clueSeen_(clueSeen) {}

  void press(int valve) { pressed_ = valve; }
  // Turns the selector on by one position, and tells whether that opened the valve pressed last.
  bool turnSelector() {
    selector_ = selector_ % kSelectorPositions + 1;
    if (!clueSeen_ || pressed_ != opened_ + 1 || selector_ != kPositionFor.at(opened_)) return false;
    ++opened_;
    return true;
  }

  int selector() const { return selector_; }
  int opened() const { return opened_; }
  bool solved() const { return opened_ == kValves; }

 private:
  static constexpr int kSelectorPositions = 4;
  static constexpr std::array<int, kValves> kPositionFor{4, 3, 2, 1, 2, 4, 1, 2};

  bool clueSeen_;
  int pressed_ = 0;
  int selector_ = 1;
  int opened_ = 0;
};

}  // namespace level3
