#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace dravik::platform {
namespace {
namespace fs = std::filesystem;

TEST(SettingsStore, KeepsValuesPerApplicationAndSection) {
  fs::path dir = fs::temp_directory_path() / ("dravik_settings_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  {
    SettingsStore store(dir);
    EXPECT_EQ(store.Get("QDM_SI", "Recent Files", "RecentFile1", "none"), "none");
    ASSERT_TRUE(store.Set("QDM_SI", "Recent Files", "RecentFile1", "/home/a/桟橋 1.qdm"));
    ASSERT_TRUE(store.Set("QDM_SI", "Recent Files", "RecentFile2", "line\nbreak\\x"));
    ASSERT_TRUE(store.Set("Other", "Recent Files", "RecentFile1", "other"));
    EXPECT_FALSE(store.Set("QDM_SI", "Recent Files", "a=b", "x"));
  }
  SettingsStore again(dir);
  EXPECT_EQ(again.Get("QDM_SI", "Recent Files", "RecentFile1"), "/home/a/桟橋 1.qdm");
  EXPECT_EQ(again.Get("QDM_SI", "Recent Files", "RecentFile2"), "line\nbreak\\x");
  EXPECT_EQ(again.Get("Other", "Recent Files", "RecentFile1"), "other");
  ASSERT_TRUE(again.Remove("QDM_SI", "Recent Files", "RecentFile1"));
  EXPECT_EQ(again.Get("QDM_SI", "Recent Files", "RecentFile1", "gone"), "gone");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dravik::platform
