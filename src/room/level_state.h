#pragma once

#include "room/saved_fields.h"

namespace room {

inline constexpr int kFirstViewFrame = 4;

// What every level saves. A level's state holder adds its own flags.
struct LevelState : SavedFields {
  struct Limits {
    int items;
    int views;
    int spots;  // the highest spot number
  };

  explicit LevelState(Limits levelLimits);

  // Whether the last puzzle is behind the player, so that a resume leads straight to the end page.
  virtual bool won() const { return false; }
  // As `read`, but also refuses values that do not fit together.
  std::optional<std::string> readSavedGame(const nlohmann::json& entries);

  const Limits limits;

  Numbers array = numbers("array", &array, {}, {1, limits.items}, false);  // the items held, newest first
  SAVED_NUMBER(ans, 0, 0, limits.items);                                   // the icon pressed last
  SAVED_NUMBER(score, 0);
  SAVED_NUMBER(timerunss, 0);  // seconds on the level clock
  SAVED_TEXT(min, "0");
  SAVED_TEXT(sec, "0");
  SAVED_NUMBER(timeCnt, 0, 0, 480);                                                 // seconds on the shell's countdown
  SAVED_FLAG(gameStatus);                                                           // the level is finished
  SAVED_NUMBER(lastFrame, 0, kFirstViewFrame, kFirstViewFrame + limits.views - 1);  // the view shown last
  SAVED_NUMBER(TopCount, 0, 0, limits.spots);                      // the spot whose close-up is open, or 0
  SAVED_FLAG(HitClip);                                             // a close-up is open
  SAVED_NUMBER(cframe, 1, 1, kFirstViewFrame + limits.views - 1);  // the view in which it was opened
};

}  // namespace room
