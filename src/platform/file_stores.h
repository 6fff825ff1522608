#pragma once

#include <iosfwd>

#include "runtime/platform.h"

namespace platform {

// Keeps each store as NAME.json in one folder. Damaged files become NAME.damaged-1.json and so on.
class FileStores final : public rt::Stores {
 public:
  // Failures are reported on `log`.
  FileStores(std::filesystem::path folder, std::ostream& log) : folder_(std::move(folder)), log_(log) {}

  rt::Store& open(const std::string& name) override;

 private:
  std::filesystem::path folder_;
  std::ostream& log_;
  std::map<std::string, std::unique_ptr<rt::Store>> stores_;
};

}  // namespace platform
