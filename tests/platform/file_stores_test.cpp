/*
 * Drives a file-backed store through restarts, a write that runs out of room and damaged files,
 * with a temporary folder for each test. Building the stores afresh plays the part of a restart,
 * so what is then read has to come from disk. The log shows whether the store complained.
 */
#include "platform/file_stores.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

class FileStoresTest : public testing::Test {
 protected:
  // emplace destroys the previous stores first, so a reference from an earlier call must not be
  // used after this one.
  rt::Store& reopen() { return stores.emplace(folder.path(), log).open("Game"); }

  drive::TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "Game.json";
  std::ostringstream log;
  std::optional<platform::FileStores> stores;
};

TEST_F(FileStoresTest, OnlyAFlushWritesAndAClearReachesTheDisk) {
  reopen().entries()["lost"] = 1;
  rt::Store& store = reopen();
  store.entries()["kept"] = 2;
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(reopen().entries(), json({{"kept", 2}}));
  reopen().clear();
  EXPECT_TRUE(reopen().entries().empty());
  EXPECT_EQ(log.str(), "");
}

TEST_F(FileStoresTest, AFlushThatRunsOutOfRoomLeavesTheLastSaveWhole) {
  std::ofstream(file) << R"({"score": 7})";
  rt::Store& store = reopen();
  store.entries()["padding"] = std::string(1000, 'x');

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, as an unprivileged process could not raise the hard one again.
  // SIGXFSZ is ignored because by default it would end the process; now the write just fails.
  const rlimit tight{100, usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool saved = store.flush();
  // Restored before the checks, so that the limit cannot cut off the test's own output.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(saved);
  EXPECT_THAT(log.str(), HasSubstr("cannot save"));
  EXPECT_EQ(reopen().entries(), json({{"score", 7}}));
  // A single entry means that the failed flush left no partial file beside the save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(FileStoresTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  // Nothing at all, an object cut short, valid JSON that is no object, and bytes that are not
  // UTF-8.
  const std::vector<std::string> damaged{"", R"({"score": 7)", "[1, 2]", "\xff\xfe"};
  for (const std::string& bytes : damaged) {
    std::ofstream(file) << bytes;
    log.str("");
    rt::Store& store = reopen();
    EXPECT_EQ(store.entries(), json::object());
    EXPECT_THAT(log.str(), HasSubstr("is damaged"));
    EXPECT_TRUE(store.flush());
  }
  for (size_t index = 0; index < damaged.size(); ++index) {
    EXPECT_EQ(rt::readFile(folder.path() / ("Game.damaged-" + std::to_string(index + 1) + ".json")), damaged[index]);
  }
}

}  // namespace
