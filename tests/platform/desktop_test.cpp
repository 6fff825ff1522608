#include "platform/desktop.h"

#include <gmock/gmock.h>

namespace {

TEST(Desktop, AShippedPageBecomesAFileUrlAndOtherAddressesStayAsTheyAre) {
  EXPECT_EQ(platform::urlOf("pages/a.html", "/my games/#1"), "file:///my%20games/%231/pages/a.html");
  EXPECT_EQ(platform::urlOf("https://example.org/?a=b", "/games"), "https://example.org/?a=b");
}

TEST(Desktop, LeavesTheLoopbackInterfaceOut) {
  EXPECT_THAT(platform::Desktop({}, {}).networkInterfaces(),
              testing::Each(testing::Field(&rt::NetworkInterface::name, testing::Ne("lo"))));
}

}  // namespace
