/*
 * Tests how the desktop platform turns page names into URLs, lists network interfaces and opens
 * addresses through xdg-open. A small shell script takes the place of xdg-open by way of PATH, so
 * no browser starts. PATH belongs to the whole process, so each Opener puts it back when it is
 * destroyed.
 */
#include "platform/desktop.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "drive/driver.h"

namespace {

using namespace std::chrono_literals;

TEST(Desktop, AShippedPageBecomesAFileUrlAndOtherAddressesStayAsTheyAre) {
  // Left unescaped, the # would start a URL fragment and cut the path short.
  EXPECT_EQ(platform::urlOf("pages/a.html", "/my games/#1"), "file:///my%20games/%231/pages/a.html");
  EXPECT_EQ(platform::urlOf("https://example.org/?a=b", "/games"), "https://example.org/?a=b");
}

TEST(Desktop, LeavesTheLoopbackInterfaceOut) {
  rt::Stage stage;
  EXPECT_THAT(platform::Desktop(stage.root(), {}, {}).networkInterfaces(),
              testing::Each(testing::Field(&rt::NetworkInterface::name, testing::Ne("lo"))));
}

// An xdg-open of its own, first on the PATH for as long as it lives.
class Opener {
 public:
  // The old PATH is copied before setenv changes it. It stays behind the new folder in the search,
  // so the scripts still find tools such as sleep and dirname.
  explicit Opener(const std::string& script) : path_(getenv("PATH")) {
    std::ofstream(folder_.path() / "xdg-open") << "#!/bin/sh\n" << script << '\n';
    permissions(folder_.path() / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", (folder_.path().string() + ":" + path_).c_str(), 1);
  }
  Opener(const Opener&) = delete;
  Opener& operator=(const Opener&) = delete;
  ~Opener() { setenv("PATH", path_.c_str(), 1); }

  const std::filesystem::path& folder() const { return folder_.path(); }

  // What the game is told, with the clock kept in step with the real one.
  std::optional<bool> open(const std::string& address) {
    rt::Stage stage;
    platform::Desktop desktop(stage.root(), {}, {});
    std::optional<bool> opened;
    desktop.openAddress(address, [&opened](bool answer) { opened = answer; });
    EXPECT_EQ(opened, std::nullopt) << "an answer inside the call";
    // At most 100 looks of 100 ms, about ten seconds. Without an answer by then the result stays
    // empty, which equals neither true nor false and so fails the caller's check.
    for (int look = 0; !opened && look < 100; ++look) {
      std::this_thread::sleep_for(100ms);
      stage.advanceTo(stage.now() + 100ms);
    }
    return opened;
  }

 private:
  drive::TemporaryFolder folder_;
  std::string path_;
};

TEST(Desktop, AnAddressHasOpenedUnlessTheOpenerFailsWithinAMoment) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"exit 0", true},
      {"exit 3", false},  // no browser
      {"kill -KILL $$", false},
      {"exec sleep 5 >/dev/null 2>&1", true},  // it waits on the browser
  };
  for (const auto& [script, opened] : cases) {
    Opener opener(script);
    EXPECT_EQ(opener.open("https://example.org/"), opened) << script;
  }
  Opener nowhere("exit 0");
  // Replaces the PATH that the Opener has just set, which hides its script too. The destructor
  // still restores the original one.
  setenv("PATH", "/nonexistent", 1);
  EXPECT_EQ(nowhere.open("https://example.org/"), false) << "no xdg-open at all";
}

TEST(Desktop, TheOpenerGetsTheAddressAsItsOneArgumentWhateverItHolds) {
  const std::string address = "https://example.org/a b?c='$(exit 1)';d&e|f `g` \"h\"";
  // The script writes its argument count and its first argument to a file beside itself. If the
  // address went through a shell unquoted, its spaces would split it and the $(exit 1) could run.
  Opener opener("printf '%s\\n' $# \"$1\" > \"$(dirname \"$0\")/arguments\"");
  ASSERT_EQ(opener.open(address), true);
  std::ifstream arguments(opener.folder() / "arguments");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(arguments), {}), "1\n" + address + "\n");
}

}  // namespace
