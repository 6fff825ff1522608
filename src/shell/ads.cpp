/*
 * Leads the main timeline from the splash to the level select, and there creates, wires and
 * destroys one level at a time. Scripts bound to frames arm the buttons of each page as it
 * appears. Interstitials are asked for at fixed frames, and flags say which page is to follow
 * them. A game starts through nxtpage or loadbtn_fun, and both start the ticks through beginPlay.
 */
#include "shell/ads.h"

#include <utility>

#include "level1/game_1.h"
#include "level2/game_2.h"
#include "level3/game_3.h"
#include "settings.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using rt::Clip;
using rt::Event;

template <class Game>
std::unique_ptr<room::Level> make(room::LevelHost& host) {
  return std::make_unique<Game>(host);
}

constexpr std::array nArr{make<level1::Game_1>, make<level2::Game_2>, make<level3::Game_3>};  // the levels
constexpr auto kAdvertFollowUp = 800ms;
constexpr int kHandOver = 3;  // the frame of the level-complete overlay that leads to the end page

}  // namespace

Ads::Ads(const rt::Platform& platform) : platform_(platform), adverts_(platform) {
  platform_.stores.open("Plimbarrow");
  bindPages();
  bindLevelComplete();
  clip_ = &platform_.layer.add(platform_.libraries["shell"].symbol("Ads"), &scripts_);
}

Ads::~Ads() {
  // The level was opened inside this clip, so it must go while the clip still stands.
  level_.reset();
  clip().remove();
}

void Ads::bindPages() {
  const char* const splash = "Symbol6copy3_1";
  scripts_.onFrame(splash, 1, [this](Clip& animation) {
    adverts_.preloadInterstitialAd();
    animation.after(1s, [&animation] { animation.gotoAndPlay(2); });
  });
  // Undisturbed, the splash reaches frame 176 in 42 frames, or 1.75 seconds, and turns to the
  // title by itself. If an interstitial was asked for, the follow-up turns to it after 0.8
  // seconds.
  scripts_.onFrame(splash, 134, [this](Clip&) {
    LoaderAdShow = true;
    showPendingInterstitial();
  });
  scripts_.onFrame(splash, 176, [this](Clip&) { clip().gotoAndStop(kTitle); });

  const auto armPage = [this](const char* button, rt::Frame next) {
    clip()[button].on(Event::Press, [this, next] { clip().gotoAndStop(next); });
    clip()["more_btn"].on(Event::Click, [this] { open(settings::kDeveloperPage); });
    clip()["rateBtn"].on(Event::Click, [] {});  // the star takes a tap and does nothing
  };
  scripts_.onFrame("Ads", kTitle, [=, this](Clip&) {
    // Left set, this would make an interstitial asked for by a later key press lead back to the
    // title.
    LoaderAdShow = false;
    adverts_.disposeInterstitial();
    adverts_.preloadInterstitialAd();
    armPage("play_btn", kInstructions);
  });
  scripts_.onFrame("Ads", kInstructions, [=](Clip&) { armPage("next_btns", "main"); });
  scripts_.onFrame("Ads", "main", [this](Clip&) { showLevelSelect(); });
  scripts_.onFrame("Symbol1copy46_18", 1, [this](Clip& privacyLink) {
    privacyLink.on(Event::Press, [this] { open(settings::kPrivacyPage); });
  });
}

void Ads::bindLevelComplete() {
  const char* const animation = "Symbol63_4";
  scripts_.onFrame(animation, 37, [this](Clip&) {
    FinalAdShow = true;
    showPendingInterstitial();
  });
  scripts_.onFrame(animation, 48, [this](Clip&) { clip()["nMc"].gotoAndStop(kHandOver); });
  scripts_.onFrame("Symbol70copy3_3", kHandOver, [this](Clip& overlay) {
    // Frame 48 leads here about 0.46 seconds after frame 37, and an advert's follow-up after 0.8
    // seconds. The exchange lets only the first arrival turn the level's page; it also keeps
    // level_ untouched once leaveLevel has cleared the flag.
    if (std::exchange(FinalAdShow, false)) level_->clip().gotoAndStop("finalpages");
    overlay.gotoAndStop(1);
  });
}

void Ads::playLevelComplete() {
  clip()["nMc"].gotoAndStop("a2");
  clip()["nMc.ins"].gotoAndPlay(2);
}

void Ads::showPendingInterstitial() {
  // Without an interstitial the splash and the overlay go on by their own frames, and keyDown has
  // already ruled this case out for the exit confirm.
  if (!adverts_.showInterstitial()) return;
  if (LoaderAdShow) clip().after(kAdvertFollowUp, [this] { clip().gotoAndStop(kTitle); });
  if (FinalAdShow) clip().after(kAdvertFollowUp, [this] { clip()["nMc"].gotoAndStop(kHandOver); });
  // A second key before the confirm opens must not open it again once it has been answered.
  if (ExitAdShow) {
    clip().after(kAdvertFollowUp, [this] {
      if (ExitAdShow) ETween1();
    });
  }
}

void Ads::showLevelSelect() {
  Clip& select = clip()["lmc"];
  for (int number = 1; number <= std::ssize(nArr); ++number) {
    select[rt::numbered("m", number)].on(Event::Click, [this, number] { m_load(number); });
  }
  select["n1"].on(Event::Click, [this, &select] {
    platform_.audio.play("button");
    select.nextFrame();
  });
  clip()["SampTxt"].visible = false;
  armDialogs();
  adverts_.banner_new();
  adverts_.showSmartBanner();
  isConnectionOn();
}

void Ads::m_load(int number) {
  // The title page disposes the interstitial, so the first choice of a level requests another.
  // NextLev_fun goes straight to hostLevel and does not pass here.
  if (std::exchange(adverts_.addisposed, false)) adverts_.preloadInterstitialAd();
  hostLevel(number);
}

void Ads::hostLevel(int number) {
  ntmc = number;
  // Levels count from 1 and the array from 0; a number outside it throws. The level is stored
  // before it opens, because host calls such as ListenerFun reach it through level_.
  level_ = nArr.at(number - 1)(*this);
  level_->open(clip()["red"]);
  clip()["lmc"].visible = false;  // or taps would reach it whenever the level's input is off
  // Input stays off for 100 ms, so a quick second tap does not land on the new level's buttons.
  clip().inputEnabled = false;
  clip().after(100ms, [this] { clip().inputEnabled = true; });
}

void Ads::leaveLevel() {
  level_.reset();
  FinalAdShow = false;  // or an overlay still under way would end the next level
  clip()["nMc"].gotoAndStop(1);
  clip()["lmc"].visible = true;
}

void Ads::ListenerFun() {
  const auto wire = [this](const char* name, rt::Handler handler) {
    // Pages hold different buttons, so a name that is absent now is passed over.
    if (Clip* button = level_->clip().find(name)) button->on(Event::Click, std::move(handler));
  };
  wire("play_btn", [this] { play_fun(); });
  wire("more_btn", [this] { open(settings::kDeveloperPage); });
  wire("rateBtn", [] {});
  wire("mute_btn", [this] { muteFun(); });
  wire("hm_btn", [this] { nc_Fun(); });
  wire("next_btns", [this] { nxtpage(); });
  wire("walk_btn", [this] { walk_fun(); });
  wire("nxtset", [this] { NextLev_fun(); });
  // On any other frame the button stays unwired by this call.
  if (const Clip* resume = level_->clip().find("loadbtn"); resume && resume->shows(1)) {
    wire("loadbtn", [this] { loadbtn_fun(); });
  }
}

void Ads::openPromotion() { open(settings::kPromotionPage); }

void Ads::play_fun() {
  level_->startFun();
  // With LevelCompletbg down, a key press may again show an interstitial before the exit confirm;
  // the replay page's nxtpage leaves it as it was.
  LevelCompletbg = adverts_.adStatus = false;
  adverts_.preloadInterstitialAd();
  nxtpage();
}

void Ads::nxtpage() {
  level_->state().gameStatus = false;
  // The countdown is refilled before beginPlay can start it. A resume skips this and keeps what
  // loadFun leaves.
  level_->state().timeCnt = kCountdownSeconds;
  beginPlay();
  level_->clip().gotoAndStop("main");
}

void Ads::loadbtn_fun() {
  level_->loadFun();
  beginPlay();
  level_->GoFun();
}

void Ads::beginPlay() {
  // The level's own flag also tells the home confirm's no button whether to start the ticks again.
  gametimeStart = level_->gametimeStart = true;
  startTicks();
}

void Ads::NextLev_fun() {
  // This destroys the level whose button is being clicked. The handler captures only the shell,
  // and dispatch runs a copy of it.
  leaveLevel();
  // Levels 1 and 2 lead on to the next; after 3 the level select stays in view.
  if (ntmc < std::ssize(nArr)) hostLevel(ntmc + 1);
}

}  // namespace shell
