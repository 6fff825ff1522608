#pragma once

#include "room/level.h"
#include "shell/advert_flow.h"

namespace shell {

// The main timeline: splash, title, instructions and the level select, on which it hosts one level at a time.
class Ads final : public rt::App, private room::LevelHost {
 public:
  explicit Ads(const rt::Platform& platform);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;
  ~Ads() override;

  void activate() override;
  void deactivate() override;
  void keyDown(rt::Key key) override;
  void networkChanged() override;

  rt::Clip& clip() const { return *clip_; }
  const rt::Scripts& scripts() const { return scripts_; }
  // Null while no level is hosted.
  room::Level* currentLevel() const { return level_.get(); }

 private:
  static constexpr int kSplash = 1;
  static constexpr int kTitle = 2;
  static constexpr int kInstructions = 3;

  // --- Pages and hosting (ads.cpp)

  void bindPages();
  void bindLevelComplete();
  void showLevelSelect();
  void m_load(int number);  // a click on a level's picture
  void hostLevel(int number);
  void leaveLevel();
  void play_fun();     // a new game from the start page
  void loadbtn_fun();  // a resume
  void nxtpage();      // a new game from the replay page
  void NextLev_fun();
  void beginPlay();
  void showPendingInterstitial();
  void open(const char* address) const {
    platform_.system.openAddress(address, [](bool) {});
  }

  const rt::Platform& platform() const override { return platform_; }
  void ListenerFun() override;
  void playLevelComplete() override;
  void endPageShown() override { LevelCompletbg = true; }
  void openPromotion() override;

  // --- Ticks, pauses and the network (pauses.cpp)

  // Starts the shell tick, the countdown and the level clock, unless some pause still holds.
  void startTicks();
  void gametimer();  // the shell tick
  void timerFun();   // the countdown tick
  bool timeCounts() const;
  void restartMusic();
  // Holds or lets go the splash and the level-complete animation, where one is under way.
  void setAnimationsRunning(bool running);
  void isConnectionOn();  // the network check
  void reconnect();

  // --- Dialogs (dialogs.cpp)

  void armDialogs();
  void muteFun();  // opens the sound panel
  void slideSoundPanel(double y);
  void showSoundSwitches();
  void nc_Fun();    // opens the home confirm
  void walk_fun();  // opens the walkthrough offer
  void closeWalkthroughOffer(bool accepted);
  void playOnAfterOffer();
  void ETween1();  // opens the exit confirm
  void closeExitConfirm(bool quit);

  rt::Platform platform_;
  AdvertFlow adverts_;
  rt::Scripts scripts_;
  rt::Clip* clip_ = nullptr;
  std::unique_ptr<room::Level> level_;
  rt::Timer offlineStep_;
  rt::Timer browserWait_;  // from the walkthrough's yes until the browser takes the focus

  int ntmc = 0;                 // the number of the hosted level
  bool gametimeStart = false;   // a game has been started in this run
  bool timedeactive = false;    // the app is in the background
  bool monVal = false;          // an offline pause holds
  bool Hint_clicked = false;    // the walkthrough offer is open
  bool LevelCompletbg = false;  // a level has been finished, and no new game begun from a start page
  // Each names what is to follow the interstitial: the title, the end page, the exit confirm.
  bool LoaderAdShow = false;
  bool FinalAdShow = false;
  bool ExitAdShow = false;
};

inline constexpr int kCountdownSeconds = 480;

}  // namespace shell
