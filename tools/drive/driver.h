#pragma once

#include "platform/painter.h"
#include "platform/services.h"
#include "shell/ads.h"

namespace drive {

// Keeps a record in place of making a noise.
struct SilentAudio final : rt::Audio {
  void play(const std::string& sound) override { lastEffect = sound; }
  void loop(const std::string& sound) override { music = sound; }
  void stopAll() override { music.clear(); }

  std::string lastEffect;
  std::string music;  // empty in silence
};

struct PretendSystem final : rt::System {
  std::string name() const override { return systemName; }
  std::vector<rt::NetworkInterface> networkInterfaces() const override { return interfaces; }
  void openAddress(const std::string& address, Answer answer) override {
    lastAddress = address;
    clock->after(std::chrono::milliseconds(20), [answer = std::move(answer), opened = hasBrowser] { answer(opened); });
  }
  void keepScreenAwake() override {}
  void quit() override { hasQuit = true; }

  rt::Clip* clock = nullptr;  // whose timers bring the answers
  std::string systemName;
  std::vector<rt::NetworkInterface> interfaces{{"net0", true}};
  bool hasBrowser = true;
  std::string lastAddress;
  bool hasQuit = false;
};

// A new folder under the system's temporary one, removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Plays the real game without a window, on a clock of its own. The commands are listed in docs/driver.md.
class Driver {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    bool android = false;
    rt::Adverts* adverts = nullptr;  // in place of the stand-in
  };

  Driver(const Options& options, std::ostream& log);

  // "ok", "ok VALUE" or "error: REASON"; nothing for a blank line or a comment.
  std::optional<std::string> answer(std::string_view line);

  rt::Stage& stage() { return services_.stage(); }
  shell::Ads& app() { return *app_; }
  // Whether neither the shell nor the hosted level has switched input off.
  bool inputOn() const;

  SilentAudio audio;
  PretendSystem system;
  // Runs after each press, release, move and wait, and after each frame of a `settle`.
  rt::Handler afterStep = [] {};

 private:
  using Words = std::span<const std::string>;

  std::string run(Words words);
  void pointer(const std::string& command, rt::Point point);
  void settle();
  std::string frameOf(const std::string& target);
  std::string savedField(const std::string& key) const;
  void expect(Words words);
  void shot(const std::string& file);

  std::filesystem::path assets_;
  platform::Services services_;
  std::optional<shell::Ads> app_;
  std::optional<platform::Painter> painter_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace drive
