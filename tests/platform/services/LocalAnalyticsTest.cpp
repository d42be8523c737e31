/*
 * Checks that the analytics log next to the open store is accessible to its owner alone, and what
 * its lines look like.
 */
#include "platform/services/LocalAnalytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/log/LogCapture.h"
#include "platform/store/KeyValueStore.h"

namespace {

unsigned Mode(const std::string& path) {
    struct stat st {};
    // The mask drops the file type bits. A failed stat gives 0, which cannot equal 0600, so a
    // missing log fails the test.
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777u) : 0u;
}

}  // namespace

TEST(LocalAnalytics, TheLogBesideTheStoreIsOwnerOnly) {
    ScratchDir dir;
    ASSERT_TRUE(KeyValueStore::Open(dir / "profile/store.db"));
    const std::string log = dir / "profile/analytics.log";
    LocalAnalytics::SetScreen("Intro");
    EXPECT_EQ(Mode(log), 0600u);

    // A file left with wider permissions is narrowed at the next line.
    ASSERT_EQ(::chmod(log.c_str(), 0644), 0);
    LocalAnalytics::SendEvent({"hub", "level_up", "", 3});
    EXPECT_EQ(Mode(log), 0600u);
    std::ifstream in(log);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // The empty third field keeps its place, hence two tabs before the 3.
    EXPECT_EQ(text, "screen\tIntro\nevent\thub\tlevel_up\t\t3\n");
    KeyValueStore::Close();
}
