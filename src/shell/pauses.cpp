// The shell's two ticks and all that stops and restarts them.

#include <utility>

#include "shell/ads.h"

namespace shell {

using namespace std::chrono_literals;

constexpr int kPointsPerTick = 7;

// Leaves everything as it is while a pause condition holds, so activate() and reconnect() can both
// call it without checking for the other's pause.
void Ads::startTicks() {
  if (level_->timedeactive || level_->gametimePause || Hint_clicked || monVal || clip()["HomeMc"].visible) return;
  // A pair may still be running, and a second pair would add 14 points a second instead of 7.
  level_->stopTicks();
  level_->gid = level_->clip().every(1s, [this] { gametimer(); });
  level_->tInt = level_->clip().every(1s, [this] { timerFun(); });
  level_->startClock();
}

bool Ads::timeCounts() const { return level_->gametimeStart && !timedeactive && !monVal; }

void Ads::gametimer() {
  if (timeCounts()) level_->state().score += kPointsPerTick;
}

void Ads::timerFun() {
  room::LevelState& state = level_->state();
  if (!timeCounts() || state.gameStatus) return;
  clip()["SampTxt"].text = std::to_string(--state.timeCnt);
  // The text is set before this reset: from 1 the display shows 0, and the next tick shows
  // kCountdownSeconds - 1.
  if (state.timeCnt <= 0) state.timeCnt = kCountdownSeconds;
}

void Ads::restartMusic() {
  if (!level_->bg_mut && !level_->timedeactive && !Hint_clicked && !monVal) level_->BgonFun();
}

void Ads::setAnimationsRunning(bool running) {
  for (const char* name : {"mainloadmc", "nMc.ins"}) {
    // A clip still on frame 1 is left alone, and a name that finds no clip is skipped.
    rt::Clip* animation = clip().find(name);
    if (animation && animation->frame() > 1) running ? animation->play() : animation->stop();
  }
}

void Ads::deactivate() {
  browserWait_.cancel();
  setAnimationsRunning(false);
  if (level_) {
    platform_.audio.stopAll();
    if (level_->gametimeStart) {
      level_->timedeactive = true;
      level_->stopTicks();
    }
    level_->saveFun();
  }
  if (LevelCompletbg || (clip().shows(kSplash) && adverts_.adStatus)) adverts_.disposeInterstitial();
  if (clip().shows("main")) timedeactive = true;
}

void Ads::activate() {
  platform_.system.keepScreenAwake();
  adverts_.adStatus = adverts_.isBackground = timedeactive = false;
  setAnimationsRunning(true);
  if (!LevelCompletbg) adverts_.preloadInterstitialAd();
  // The exchange clears the level's flag before startTicks() tests it. If deactivate() found no
  // game under way and left the flag unset, nothing is restarted.
  if (level_ && std::exchange(level_->timedeactive, false) && level_->gametimeStart && !level_->state().gameStatus) {
    restartMusic();
    startTicks();
  }
}

void Ads::networkChanged() {
  if (clip().shows("main")) isConnectionOn();
}

// An empty list of interfaces says nothing either way.
void Ads::isConnectionOn() {
  const auto interfaces = platform_.system.networkInterfaces();
  if (interfaces.empty()) return;
  offlineStep_.cancel();
  if (std::ranges::any_of(interfaces, &rt::NetworkInterface::active)) return reconnect();
  // Set at once, so timeCounts() already refuses ticks that fall in the 10 ms before the delayed
  // step stops them.
  monVal = true;
  offlineStep_ = clip().after(10ms, [this] {
    clip()["popUp"].visible = true;
    platform_.audio.stopAll();
    if (level_) level_->stopTicks();
  });
}

void Ads::reconnect() {
  clip()["popUp"].visible = false;
  // Passes only at the end of an outage, so repeated reports of a working network leave music and
  // ticks alone.
  if (!std::exchange(monVal, false)) return;
  if (gametimeStart) adverts_.showSmartBanner();
  if (!level_ || !level_->gametimeStart || level_->state().gameStatus) return;
  restartMusic();
  startTicks();
}

}  // namespace shell
