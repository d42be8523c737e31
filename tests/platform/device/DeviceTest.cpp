/*
 * Covers the device id, opening links and quitting, all reached through static calls on Device.
 * The id lives in the key-value store, so its test opens a store in a scratch directory first.
 * Link opening and quitting go through handlers that a test installs, and the results are read
 * from captured log lines and from what the handlers recorded. Opener, quit handler and quit flag
 * are shared state, and the tests expect them unset at the start.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/store/KeyValueStore.h"

namespace {

TEST(DeviceTest, UniqueIdIsMadeOnceAndKeptInTheStore) {
    Log::SetEcho(false);
    ScratchDir dir;
    ASSERT_TRUE(KeyValueStore::Open(dir / "store.db"));
    std::string id = Device::UniqueId();
    ASSERT_EQ(id.size(), 32u);
    // 32 lowercase hex digits and nothing else.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(KeyValueStore::GetString("__DEVICE_ID__"), id);

    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::Open(dir / "store.db"));
    EXPECT_EQ(Device::UniqueId(), id);  // saved at once, survives a restart
    KeyValueStore::Close();
}

TEST(DeviceTest, OpenUrlIsLoggedAndOnlyWebAndMailLinksReachTheDesktopsOpener) {
    Log::SetEcho(false);
    LogCapture logs;
    // Headless: no opener, the log line is all.
    EXPECT_FALSE(Device::OpenURL("https://example.com/page"));
    // The address is remembered even though nothing opened it.
    EXPECT_EQ(Device::LastOpenedURL(), "https://example.com/page");
    EXPECT_EQ(logs.Count(LogLevel::Info, "OpenURL: https://example.com/page"), 1);

    // With a window's opener: web and mail links reach it, as given; anything else never.
    std::vector<std::string> opened;
    // Captured by reference, so changing it later makes the opener already installed start to
    // fail.
    bool works = true;
    Device::SetUrlOpener([&](const std::string& url, std::string* why) {
        opened.push_back(url);
        if (!works) *why = "no browser";
        return works;
    });
    EXPECT_TRUE(Device::OpenURL("https://example.com/page"));
    EXPECT_TRUE(Device::OpenURL("mailto:help@example.com?subject=Hi%20there"));
    // The last entry has an accepted scheme but contains a line break, so checking the scheme
    // alone would not refuse it.
    for (const char* bad : {"--help", "file:///etc/passwd", "javascript:alert(1)", "https://a\nb"}) {
        EXPECT_FALSE(Device::OpenURL(bad)) << bad;
    }
    EXPECT_EQ(logs.Count(LogLevel::Warning, "refused"), 4);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.com/page", "mailto:help@example.com?subject=Hi%20there"}));
    // An opener that fails says so; tests can switch opening off.
    works = false;
    EXPECT_FALSE(Device::OpenURL("https://example.com/other"));
    EXPECT_EQ(logs.Count(LogLevel::Warning, "the desktop's opener failed: no browser"), 1);
    Device::SetOpenUrlEnabled(false);
    EXPECT_FALSE(Device::OpenURL("https://example.com/third"));
    // Two accepted links plus the one whose opener failed; with opening switched off, the third
    // address never got that far.
    EXPECT_EQ(opened.size(), 3u);
}

TEST(DeviceTest, QuitCallsTheEngineHandler) {
    Log::SetEcho(false);
    EXPECT_FALSE(Device::WasQuitRequested());
    Device::Quit();  // no handler yet: only remembered
    int calls = 0;
    Device::SetQuitHandler([&] { ++calls; });
    Device::Quit();
    // The earlier Quit is not replayed when a handler is installed, so the count is 1 and not 2.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Device::WasQuitRequested());
    EXPECT_FALSE(Device::DeviceName().empty());
}

}  // namespace
