/*
 * Sets up the saved state that levels share, and refuses saved values that are each in range but
 * do not fit together.
 */
#include "room/level_state.h"

namespace room {

LevelState::LevelState(Limits levelLimits) : limits(levelLimits) {
  carry(R"({"gid": null, "cleartimer": null, "bgSndObj": null, "subSoundObj": null, "anothermov": null,
            "sizingMc": null, "dummymovieclip": null, "pFrame": null,
            "clueArr": [""], "backArray": [], "puzzlearry": [], "arr": [],
            "ksk": 0, "objectTaken": 0, "gesec": 0, "sub": 0, "mm": 0,
            "menu_clicked": false, "DragClip": false, "bgf": 1, "panelFrame": 1})");
}

std::optional<std::string> LevelState::readSavedGame(const nlohmann::json& entries) {
  if (auto key = read(entries)) return key;
  // A missing key reads as the default 0, which lies below `kFirstViewFrame`, so it passes `read`
  // and is caught here.
  if (lastFrame == 0) return "lastFrame";
  if (gameStatus && !won()) return "gameStatus";
  return std::nullopt;
}

}  // namespace room
