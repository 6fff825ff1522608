/*
 * Opens the sound device on first use, then plays effects from memory and one looping piece of
 * music through SDL_mixer. Both play and loop ask deviceFor, which gives null for an unlisted name
 * or when no device could be opened, and they then do nothing.
 */
#include "platform/mixer.h"

#include <SDL_mixer.h>

#include <nlohmann/json.hpp>
#include <utility>

namespace platform {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;

struct Mixer::Device {
  std::map<std::string, Mix_Chunk*> effects;
  Mix_Music* music = nullptr;

  ~Device() {
    for (const auto& [name, effect] : effects) Mix_FreeChunk(effect);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
  }
};

Mixer::Mixer(const std::filesystem::path& assets) {
  const auto library = nlohmann::json::parse(rt::readFile(assets / "sound/library.json"));
  for (const auto& [name, file] : library.items()) files_[name] = assets / "sound" / file.get<std::string>();
}

Mixer::~Mixer() = default;

Mixer::Device* Mixer::deviceFor(const std::string& sound) {
  if (!files_.contains(sound)) return nullptr;
  // The flag is set before the result is known, so a failed opening is not tried again at every
  // sound.
  if (!std::exchange(triedToOpen_, true) && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    device_ = std::make_unique<Device>();
  }
  return device_.get();
}

void Mixer::play(const std::string& sound) {
  Device* device = deviceFor(sound);
  if (!device) return;
  Mix_Chunk*& effect = device->effects[sound];
  if (!effect) effect = Mix_LoadWAV(files_[sound].c_str());
  if (effect) Mix_PlayChannel(-1, effect, 0);
}

void Mixer::loop(const std::string& sound) {
  Device* device = deviceFor(sound);
  if (!device) return;
  // The new music is loaded before the old is freed. If loading fails, music becomes null and
  // nothing loops.
  Mix_FreeMusic(std::exchange(device->music, Mix_LoadMUS(files_[sound].c_str())));
  if (device->music) Mix_PlayMusic(device->music, -1);
}

void Mixer::stopAll() {
  if (!device_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

}  // namespace platform
