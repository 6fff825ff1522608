/*
 * Plays the game by text commands, with a text answer for each. Every line enters through answer,
 * which strips comments, splits words and turns exceptions into "error: " replies; run then picks
 * the command by its name and number of words. The stage's clock is moved on by wait and settle,
 * not by real time. Pointer commands, wait and settle call afterStep as they go, which lets a
 * caller watch the steps, while expect sends its left side back through run to compare the result.
 */
#include "drive/driver.h"

#include <png.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/targets.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr int kShotWidth = 800;  // one pixel a stage unit, so that a shot gives the coordinates to tap
constexpr int kShotHeight = 480;

const std::map<std::string, rt::Key> kKeys{
    {"back", rt::Key::Back}, {"menu", rt::Key::Menu}, {"search", rt::Key::Search}, {"other", rt::Key::Other}};

double numberIn(const std::string& word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be a number, so "12px" is refused. The negated comparison also catches
  // NaN, and the limit keeps the later conversion of a wait to a whole number in range.
  if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= 1e9)) {
    throw std::runtime_error("not a number: " + word);
  }
  return number;
}

std::string joined(std::span<const std::string> words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Callers dereference the point without a check of their own, so a target without one has to throw
// here.
Target reachableTarget(const rt::Stage& stage, const std::string& path) {
  const Target target = findTarget(stage, path);
  if (!target.point) throw std::runtime_error("no pointer can reach " + path + " now");
  return target;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "plimbarrow-XXXXXX";
  // mkdtemp replaces the six X's in the string itself, so the name is final only after the call.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal there instead of throwing out of a
  // destructor.
  remove_all(path_, ignored);
}

Driver::Driver(const Options& options, std::ostream& log)
    : assets_(platform::findAssets()), services_(assets_, options.dataFolder, log) {
  // Set before the app exists, because openAddress brings its answers through this clip's timers.
  system.clock = &stage().root();
  system.systemName = options.android ? "Android" : "Linux";
  const rt::Platform usual = services_.with(audio, system);
  app_.emplace(rt::Platform{usual.layer, usual.libraries, audio, usual.stores,
                            options.adverts ? *options.adverts : usual.adverts, system});
  app_->activate();
}

std::optional<std::string> Driver::answer(std::string_view line) {
  // Without a '#', find gives npos and the whole line is kept. A '#' inside a word starts a
  // comment too.
  std::istringstream text{std::string(line.substr(0, line.find('#')))};
  const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
  if (words.empty()) return std::nullopt;
  if (system.hasQuit) return "error: the app has quit";
  try {
    const std::string value = run(words);
    // Happens once: after quitting, the check above turns further commands away before they run.
    if (system.hasQuit) app_->deactivate();
    return value.empty() ? "ok" : "ok " + value;
  } catch (const std::exception& error) {
    return std::string("error: ") + error.what();
  }
}

std::string Driver::run(Words words) {
  const std::string& command = words[0];
  // The count leaves out the command itself. It tells "tap play_btn" from "tap 10 20", and a known
  // command with the wrong number of arguments ends as "no such command".
  const auto is = [&](const char* name, size_t arguments) { return command == name && words.size() == arguments + 1; };
  if (is("tap", 1)) {
    pointer(command, *reachableTarget(stage(), words[1]).point);
  } else if (is("tap", 2) || is("down", 2) || is("move", 2) || is("up", 2)) {
    pointer(command, {numberIn(words[1]), numberIn(words[2])});
  } else if (is("where", 1)) {
    const auto [clip, point] = reachableTarget(stage(), words[1]);
    std::ostringstream value;
    value << point->x << ' ' << point->y << ' ' << std::lround(clip->bounds().width) << ' '
          << std::lround(clip->bounds().height);
    return value.str();
  } else if (is("key", 1) && kKeys.contains(words[1])) {
    app_->keyDown(kKeys.at(words[1]));
  } else if (is("wait", 1) && numberIn(words[1]) >= 0) {
    // Milliseconds become a whole number of microseconds, so 1.5 gives 1500. The clock goes to the
    // new time in one call, with a single afterStep, unlike settle.
    stage().advanceTo(stage().now() + rt::Duration(std::llround(numberIn(words[1]) * 1000)));
    afterStep();
  } else if (is("settle", 0)) {
    settle();
  } else if (is("frame", 1)) {
    return frameOf(words[1]);
  } else if (is("get", 1)) {
    return savedField(words[1]);
  } else if (is("background", 0)) {
    app_->deactivate();
  } else if (is("foreground", 0)) {
    app_->activate();
  } else if (is("network", 1) && (words[1] == "on" || words[1] == "off")) {
    // The list must change before the app is told, so that it finds the new state when it asks.
    system.interfaces = {{"net0", words[1] == "on"}};
    app_->networkChanged();
  } else if (is("shot", 1)) {
    shot(words[1]);
  } else if (command == "expect") {
    expect(words.subspan(1));
  } else {
    throw std::runtime_error("no such command: " + joined(words));
  }
  return {};
}

void Driver::pointer(const std::string& command, rt::Point point) {
  if (command == "tap") {
    // A tap is a press and a release at the same point with no stage time between them, and
    // afterStep runs for both.
    pointer("down", point);
    return pointer("up", point);
  }
  if (command == "down") stage().pointerDown(point);
  if (command == "move") stage().pointerMove(point);
  if (command == "up") stage().pointerUp(point);
  afterStep();
}

bool Driver::inputOn() const {
  const room::Level* level = app_->currentLevel();
  return app_->clip().inputEnabled && (!level || level->clip().inputEnabled);
}

// Advances frame by frame until three in a row are quiet; a busy frame sets the count back to 0.
// An already quiet stage still moves on three frames. The limit of 60 s is stage time.
void Driver::settle() {
  const rt::Duration deadline = stage().now() + 60s;
  for (int quietFrames = 0; quietFrames < 3;) {
    if (stage().now() >= deadline) throw std::runtime_error("not settled after 60 s");
    stage().advanceTo(stage().nextFrameTime());
    quietFrames = inputOn() && !stage().busy() ? quietFrames + 1 : 0;
    afterStep();
  }
}

std::string Driver::frameOf(const std::string& target) {
  // Needs no reachable point, so the frame of a clip that cannot be tapped can be read as well.
  const rt::Clip& clip = *findTarget(stage(), target).clip;
  return std::to_string(clip.frame()) + (clip.label().empty() ? "" : " " + std::string(clip.label()));
}

std::string Driver::savedField(const std::string& key) const {
  if (!app_->currentLevel()) throw std::runtime_error("no level is hosted");
  const nlohmann::json fields = app_->currentLevel()->state().toJson();
  if (!fields.contains(key)) throw std::runtime_error("the level saves no " + key);
  // dump writes JSON, so a text value comes with its quotes and an expect must include them.
  return fields[key].dump();
}

void Driver::expect(Words words) {
  // The first "=" standing as a word of its own divides the two sides: "expect frame door = 2
  // open" runs "frame door" and wants "2 open". With nothing after it, the command must give no
  // value.
  const auto equals = std::ranges::find(words, "=");
  if (equals == words.begin() || equals == words.end()) throw std::runtime_error("usage: expect COMMAND = VALUE");
  const Words command(words.begin(), equals);
  const std::string value = run(command);
  const std::string wanted = joined({equals + 1, words.end()});
  if (value != wanted) throw std::runtime_error(joined(command) + " gives " + value + ", not " + wanted);
}

void Driver::shot(const std::string& file) {
  // Made at the first shot and kept, so runs without shots never build a painter.
  if (!painter_) painter_.emplace(assets_);
  pixels_.resize(size_t{kShotWidth} * kShotHeight);
  painter_->paint(stage().root(), {pixels_.data(), kShotWidth, kShotHeight, kShotWidth * 4});
  // Makes each pixel opaque: the top byte of the word is the alpha of BGRA on a little-endian
  // machine.
  for (std::uint32_t& pixel : pixels_) pixel |= 0xff000000;
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = kShotWidth,
                  .height = kShotHeight,
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // A row stride of 0 tells libpng that the rows lie next to each other.
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace drive
