#include "platform/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

std::string Desktop::name() const { return claimedName_.empty() ? SDL_GetPlatform() : claimedName_; }

std::vector<rt::NetworkInterface> Desktop::networkInterfaces() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  std::map<std::string, bool> activeByName;  // an interface is listed once for each of its addresses
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (entry->ifa_flags & IFF_LOOPBACK) continue;
    activeByName[entry->ifa_name] = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
  }
  freeifaddrs(first);
  std::vector<rt::NetworkInterface> interfaces;
  interfaces.reserve(activeByName.size());
  for (const auto& [name, active] : activeByName) interfaces.push_back({name, active});
  return interfaces;
}

bool Desktop::openAddress(const std::string& address) { return SDL_OpenURL(urlOf(address, assets_).c_str()) == 0; }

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
  for (const unsigned char letter : absolute(assets / address).string()) {
    const bool safe =
        std::isalnum(letter) || std::string_view("/-_.").find(static_cast<char>(letter)) != std::string::npos;
    url += safe ? std::string(1, static_cast<char>(letter)) : std::string{'%', kHex[letter / 16], kHex[letter % 16]};
  }
  return url;
}

}  // namespace platform
