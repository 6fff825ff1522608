// The sound panel, the home confirm, the walkthrough offer, the no-network notice and the exit confirm.

#include "settings.h"
#include "shell/ads.h"

namespace shell {

using namespace std::chrono_literals;
using rt::Event;

constexpr double kSoundPanelParked = -650;
constexpr double kExitConfirmParked = -800;
// A browser that has not taken the focus by then has opened behind the game, or not at all.
constexpr auto kBrowserTakesFocus = 5s;

void Ads::armDialogs() {
  const auto arm = [this](const char* button, rt::Handler handler) {
    clip()[button].on(Event::Click, std::move(handler));
  };
  for (const char* dialog : {"HomeMc", "watch_vid", "popUp"}) clip()[dialog].visible = false;

  arm("mute_bg.bg_snd", [this] {
    level_->bg_mut = !level_->bg_mut;
    level_->bg_mut ? platform_.audio.stopAll() : level_->BgonFun();
    showSoundSwitches();
  });
  arm("mute_bg.rateBtn", [] {});
  arm("mute_bg.e_snd", [this] {
    level_->ef_mut = !level_->ef_mut;
    showSoundSwitches();
  });
  arm("mute_bg.cls", [this] {
    clip()["mute_bg.cls"].gotoAndStop(2);
    level_->gametimePause = false;
    startTicks();
    slideSoundPanel(kSoundPanelParked);
  });

  arm("hmeyes_Btn", [this] {
    clip()["HomeMc"].visible = false;
    platform_.audio.stopAll();
    level_->saveFun();
    leaveLevel();
  });
  arm("hmeno_Btn", [this] {
    clip()["HomeMc"].visible = false;
    if (level_->gametimeStart) startTicks();
  });

  arm("vid_Btn", [this] { closeWalkthroughOffer(true); });
  arm("vidNo_Btn", [this] { closeWalkthroughOffer(false); });
  arm("okBtn", [this] { platform_.system.quit(); });
}

void Ads::muteFun() {
  if (level_->mutStart) return;
  level_->mutStart = level_->gametimePause = true;
  level_->stopTicks();
  showSoundSwitches();
  slideSoundPanel(0);
}

void Ads::slideSoundPanel(double y) {
  clip().inputEnabled = false;
  clip()["mute_bg"].tween({.y = y, .over = 20ms, .then = [this] {
                             level_->mutStart = false;
                             clip().inputEnabled = true;
                           }});
}

void Ads::showSoundSwitches() {
  clip()["mute_bg.bg_snd"].gotoAndStop(level_->bg_mut ? 2 : 1);
  clip()["mute_bg.e_snd"].gotoAndStop(level_->ef_mut ? 2 : 1);
}

void Ads::nc_Fun() {
  clip()["HomeMc"].visible = true;
  level_->stopTicks();
}

void Ads::walk_fun() {
  clip()["watch_vid"].visible = Hint_clicked = true;
  level_->stopTicks();
  platform_.audio.stopAll();
}

// Once the browser has opened, play goes on when the app comes back from the background. Where the page does not
// open, or opens behind the game and leaves it the focus, play goes on as after no.
void Ads::closeWalkthroughOffer(bool accepted) {
  clip()["watch_vid"].visible = Hint_clicked = false;
  if (!accepted) return playOnAfterOffer();
  browserWait_ = level_->clip().after(kBrowserTakesFocus, [this] { playOnAfterOffer(); });
  platform_.system.openAddress(settings::kWalkthroughs[ntmc - 1], [this](bool opened) {
    if (opened || !browserWait_.running()) return;
    browserWait_.cancel();
    playOnAfterOffer();
  });
}

void Ads::playOnAfterOffer() {
  startTicks();
  restartMusic();
}

void Ads::keyDown(rt::Key key) {
  if (clip().shows(kSplash)) return platform_.system.quit();
  if (key == rt::Key::Other) return;
  adverts_.destroyAd();
  if (!adverts_.used() || adverts_.isBackground || LevelCompletbg || FinalAdShow) return ETween1();
  ExitAdShow = true;
  showPendingInterstitial();
}

void Ads::ETween1() {
  ExitAdShow = false;
  adverts_.isBackground = true;
  adverts_.disposeInterstitial();
  setAnimationsRunning(false);
  platform_.audio.stopAll();
  clip()["ext_level"].pose.y = 0;
  clip()["exYes"].on(Event::Click, [this] { closeExitConfirm(true); });
  clip()["exNo"].on(Event::Click, [this] { closeExitConfirm(false); });
}

void Ads::closeExitConfirm(bool quit) {
  adverts_.isBackground = false;
  clip()["ext_level"].pose.y = kExitConfirmParked;
  if (quit) {
    if (level_) level_->saveFun();
    return platform_.system.quit();
  }
  if (clip().shows("main")) adverts_.banner_new();
  if (!LevelCompletbg) adverts_.preloadInterstitialAd();
  setAnimationsRunning(true);
}

}  // namespace shell
