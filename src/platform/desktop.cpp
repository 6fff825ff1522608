/*
 * Carries out the game's requests to the operating system through SDL, POSIX calls and xdg-open.
 * To open an address, the opener is started as a process, a detached thread waits for it to end,
 * and a timer on the game's clock looks at the outcome and gives the answer. Thread and timer can
 * finish in either order, so the outcome they share is atomic and held by shared pointers.
 */
#include "platform/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// xdg-open may wait on the browser that it starts. One still running after a moment has found a browser.
constexpr auto kLookPeriod = 100ms;
// Twenty looks, 100 ms apart, make about two seconds.
constexpr int kLooksInAMoment = 20;

enum class Opener { Running, Opened, Failed };

// Reaps the opener on a thread of its own, which leaves every signal to the game's thread.
void awaitInBackground(pid_t pid, std::shared_ptr<std::atomic<Opener>> outcome) {
  std::thread([pid, outcome = std::move(outcome)] {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    int status = 0;
    const bool opened = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    *outcome = opened ? Opener::Opened : Opener::Failed;
  }).detach();
}

}  // namespace

std::string Desktop::name() const { return claimedName_.empty() ? SDL_GetPlatform() : claimedName_; }

std::vector<rt::NetworkInterface> Desktop::networkInterfaces() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  std::map<std::string, bool> activeByName;  // an interface is listed once for each of its addresses
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (entry->ifa_flags & IFF_LOOPBACK) continue;
    // An interface counts as active when it is both up and running. The flags belong to the
    // interface, so a repeated name writes the same value again.
    activeByName[entry->ifa_name] = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
  }
  freeifaddrs(first);
  std::vector<rt::NetworkInterface> interfaces;
  interfaces.reserve(activeByName.size());
  for (const auto& [name, active] : activeByName) interfaces.push_back({name, active});
  return interfaces;
}

void Desktop::openAddress(const std::string& address, Answer answer) {
  auto outcome = std::make_shared<std::atomic<Opener>>(Opener::Running);
  std::string opener = "xdg-open";
  std::string url = urlOf(address, assets_);
  char* const arguments[] = {opener.data(), url.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, arguments, environ) == 0) {
    awaitInBackground(pid, outcome);
  } else {
    *outcome = Opener::Failed;
  }
  auto look = std::make_shared<rt::Timer>();
  *look = clock_.every(kLookPeriod, [look, outcome, answer = std::move(answer), looks = kLooksInAMoment]() mutable {
    // Looks 1 to 19 return while the opener still runs. The twentieth brings looks to 0 and
    // answers, and Running then counts as opened. A failed start is answered here too, at the
    // first look, rather than from within openAddress.
    if (*outcome == Opener::Running && --looks > 0) return;
    look->cancel();
    answer(*outcome != Opener::Failed);
  });
}

void Desktop::keepScreenAwake() { SDL_DisableScreenSaver(); }

void Desktop::quit() {
  SDL_Event event{.type = SDL_QUIT};
  SDL_PushEvent(&event);
}

std::filesystem::path userDataFolder(const char* appName) {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, appName), SDL_free);
  if (!path) throw std::runtime_error(std::string("no folder for saved games: ") + SDL_GetError());
  return path.get();
}

std::string urlOf(const std::string& address, const std::filesystem::path& assets) {
  if (address.find(':') != std::string::npos) return address;
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string url = "file://";
  // An unsigned char keeps bytes above 127 positive, as isalnum and the index into kHex need. A
  // space, 32, gives 32 / 16 = 2 and 32 % 16 = 0, hence "%20".
  for (const unsigned char letter : absolute(assets / address).string()) {
    const bool safe =
        std::isalnum(letter) || std::string_view("/-_.").find(static_cast<char>(letter)) != std::string::npos;
    url += safe ? std::string(1, static_cast<char>(letter)) : std::string{'%', kHex[letter / 16], kHex[letter % 16]};
  }
  return url;
}

}  // namespace platform
