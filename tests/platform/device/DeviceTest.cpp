#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/store/KeyValueStore.h"

namespace {

TEST(DeviceTest, UniqueIdIsMadeOnceAndKeptInTheStore) {
    Log::SetEcho(false);
    ScratchDir dir;
    ASSERT_TRUE(KeyValueStore::Open(dir / "store.db"));
    std::string id = Device::UniqueId();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(KeyValueStore::GetString("__DEVICE_ID__"), id);

    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::Open(dir / "store.db"));
    EXPECT_EQ(Device::UniqueId(), id);  // saved at once, survives a restart
    KeyValueStore::Close();
}

TEST(DeviceTest, OpenUrlIsLoggedAndOnlyOpensWebAndMailLinks) {
    Log::SetEcho(false);
    LogCapture logs;
    Device::SetOpenUrlEnabled(false);
    EXPECT_FALSE(Device::OpenURL("https://example.com/page"));
    EXPECT_EQ(Device::LastOpenedURL(), "https://example.com/page");
    EXPECT_EQ(logs.Count(LogLevel::Info, "OpenURL: https://example.com/page"), 1);

    Device::SetOpenUrlEnabled(true);
    for (const char* bad : {"--help", "file:///etc/passwd", "javascript:alert(1)", "https://a\nb"}) {
        EXPECT_FALSE(Device::OpenURL(bad)) << bad;
    }
    EXPECT_EQ(logs.Count(LogLevel::Warning, "refused"), 4);
}

TEST(DeviceTest, QuitCallsTheEngineHandler) {
    Log::SetEcho(false);
    EXPECT_FALSE(Device::WasQuitRequested());
    Device::Quit();  // no handler yet: only remembered
    int calls = 0;
    Device::SetQuitHandler([&] { ++calls; });
    Device::Quit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Device::WasQuitRequested());
    EXPECT_FALSE(Device::DeviceName().empty());
}

}  // namespace
