/*
 * Keeps JSON objects in memory and writes each to a file of its own on flush. A save goes to a
 * draft beside the file and is then renamed over it, so a crash midway leaves the old save whole.
 * A file that does not hold an object is moved aside before anything else is done to it, and
 * fault_ stays set until that has worked.
 */
#include "platform/file_stores.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <ostream>

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

[[noreturn]] void throwLastError() { throw std::system_error(errno, std::generic_category()); }

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) throwLastError();
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  // Returns once the bytes are on the disk.
  void commit(std::string_view bytes = {}) const {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      // An interrupted write returns -1 with EINTR, which removes 0 bytes, so the loop tries
      // again. A short write removes just the part that was written.
      if (written < 0 && errno != EINTR) throwLastError();
      bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    if (::fsync(descriptor_) != 0) throwLastError();
  }

 private:
  int descriptor_;
};

class FileStore final : public rt::Store {
 public:
  FileStore(fs::path file, std::ostream& log) : file_(std::move(file)), log_(log) {
    if (std::error_code ignored; !exists(file_, ignored)) return;
    try {
      // With exceptions turned off, malformed text yields a discarded value, which the check below
      // finds is not an object.
      entries_ = json::parse(rt::readFile(file_), nullptr, false);
      if (!entries_.is_object()) setAside("it is empty, cut short or not a store");
    } catch (const std::runtime_error& error) {
      setAside(error.what());
    }
  }

  json& entries() override { return entries_; }

  bool flush() override {
    const fs::path draft = fs::path(file_).replace_extension(".tmp");
    const bool saved = attempt("save", [&] {
      create_directories(file_.parent_path());
      OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).commit(entries_.dump() + '\n');
      rename(draft, file_);
      // Syncing the folder makes the rename itself last through a power cut; the draft's bytes
      // were synced before it.
      OpenFile(file_.parent_path(), O_RDONLY | O_DIRECTORY).commit();
    });
    if (!saved) ::unlink(draft.c_str());
    return saved;
  }

  void clear() override {
    entries_ = json::object();
    attempt("clear", [&] { remove(file_); });
  }

  void setAside(const std::string& fault) override {
    entries_ = json::object();
    fault_ = fault;
    attempt("set aside", [] {});
  }

 private:
  // Nothing touches the file while a damaged one is still in its place.
  template <class Change>
  bool attempt(const char* what, const Change& change) {
    try {
      // If the move throws, the change is skipped and fault_ stays set, so the next attempt begins
      // with the move again.
      if (!fault_.empty()) moveDamagedFile();
      change();
      return true;
    } catch (const std::system_error& error) {
      log_ << "cannot " << what << ' ' << file_.string() << ": " << error.code().message() << '\n';
      return false;
    }
  }

  void moveDamagedFile() {
    fs::path kept = file_;
    // Takes the first free name: if NAME.json and NAME.damaged-1.json exist, kept ends as
    // NAME.damaged-2.json. With no file to move, the loop does not run and kept still equals
    // file_.
    for (int number = 1; exists(kept); ++number) {
      kept = fs::path(file_).replace_extension(".damaged-" + std::to_string(number) + ".json");
    }
    if (kept != file_) {
      rename(file_, kept);
      log_ << file_.string() << " is damaged (" << fault_ << "); kept as " << kept.filename().string() << '\n';
    }
    fault_.clear();
  }

  fs::path file_;
  std::ostream& log_;
  json entries_ = json::object();
  std::string fault_;  // why the file has yet to be set aside
};

}  // namespace

rt::Store& FileStores::open(const std::string& name) {
  auto& store = stores_[name];
  if (!store) store = std::make_unique<FileStore>(folder_ / (name + ".json"), log_);
  return *store;
}

}  // namespace platform
