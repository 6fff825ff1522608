#pragma once

// What an app asks of the world outside the display tree, and what it is told by it.

#include <nlohmann/json_fwd.hpp>

#include "runtime/stage.h"

namespace rt {

// Plays library sounds by class name. A name that is no sound plays nothing.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(const std::string& sound) = 0;
  // From its start and without end, in place of any loop that plays.
  virtual void loop(const std::string& sound) = 0;
  virtual void stopAll() = 0;
};

// A named key-value store. Its entries change in memory; only a flush writes them to the disk.
class Store {
 public:
  virtual ~Store() = default;
  virtual nlohmann::json& entries() = 0;  // always an object
  // A failure is reported, and leaves the last save whole.
  virtual bool flush() = 0;
  // Empties the store, on the disk too.
  virtual void clear() = 0;
  // Keeps the damaged file under another name, reports it and leaves the store empty.
  virtual void setAside(const std::string& fault) = 0;
};

class Stores {
 public:
  virtual ~Stores() = default;
  virtual Store& open(const std::string& name) = 0;
};

enum class AdType { Banner, Interstitial };
enum class AdEvent { Loaded, Failed, Opened, Closed, LeftApp, SizeMeasured };

// The advertising service. Its events come on a later turn of the loop, never inside a call.
class Adverts {
 public:
  using Listener = std::function<void(AdEvent, AdType)>;

  virtual ~Adverts() = default;
  virtual void initialise(const std::string& applicationId, Listener listener) = 0;
  virtual void initialiseUnit(AdType type, const std::string& unitId) = 0;
  virtual void load(AdType type) = 0;
  virtual void dispose(AdType type) = 0;
  virtual void showInterstitial() = 0;
  virtual void placeBanner(Point topLeft) = 0;
  virtual double bannerHeight() const = 0;
};

struct NetworkInterface {
  std::string name;
  bool active = false;

  bool operator==(const NetworkInterface&) const = default;
};

class System {
 public:
  // Whether an address has opened. It comes on a later turn of the loop, never inside the call.
  using Answer = std::function<void(bool opened)>;

  virtual ~System() = default;
  virtual std::string name() const = 0;  // "Android", "Linux", ...
  virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
  // In the external browser. An address without a scheme names a page among the assets.
  virtual void openAddress(const std::string& address, Answer answer) = 0;
  virtual void keepScreenAwake() = 0;
  virtual void quit() = 0;
};

struct Platform {
  Clip& layer;  // where the app puts its display tree
  Libraries& libraries;
  Audio& audio;
  Stores& stores;
  Adverts& adverts;
  System& system;
};

enum class Key { Back, Menu, Search, Other };

class App {
 public:
  virtual ~App() = default;
  virtual void activate() = 0;
  virtual void deactivate() = 0;
  virtual void keyDown(Key key) = 0;
  virtual void networkChanged() = 0;
};

}  // namespace rt
