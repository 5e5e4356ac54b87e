// The recent-file list in the settings store and the file menu: four paths,
// newest first, a reopened path moved up without a duplicate, letter case
// counting.

#include "kelvane/data/recent_files.h"

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;
using testing::TempFolder;

std::string Key(const platform::SettingsStore& store, int n) {
  return store.Get("QDM_SI", "Recent Files", "RecentFile" + std::to_string(n));
}

std::vector<std::string> Keys(const platform::SettingsStore& store) {
  std::vector<std::string> keys;
  for (int n = 1; n <= 5; ++n) keys.push_back(Key(store, n));
  return keys;
}

TEST(RecentFileList, FivePathsKeepTheLastFourNewestFirst) {
  TempFolder folder;
  platform::SettingsStore store(folder.path());
  FakeUserInterface ui;
  RecentFileList recent(store, ui);
  for (const char* p : {"/j/A.qdm", "/j/B.qdm", "/j/C.qdm", "/j/D.qdm", "/j/E.qdm"})
    ASSERT_TRUE(recent.AddRecentFile(p));
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"/j/E.qdm", "/j/D.qdm", "/j/C.qdm", "/j/B.qdm", ""}));
  EXPECT_EQ(ui.recentMenu, (std::vector<std::string>{"/j/E.qdm", "/j/D.qdm", "/j/C.qdm", "/j/B.qdm"}));
}

TEST(RecentFileList, ASecondEntryAddedAgainMovesToTheTop) {
  TempFolder folder;
  platform::SettingsStore store(folder.path());
  FakeUserInterface ui;
  RecentFileList recent(store, ui);
  for (const char* p : {"/j/D.qdm", "/j/C.qdm", "/j/B.qdm", "/j/A.qdm"}) ASSERT_TRUE(recent.AddRecentFile(p));
  ASSERT_TRUE(recent.AddRecentFile("/j/B.qdm"));
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"/j/B.qdm", "/j/A.qdm", "/j/C.qdm", "/j/D.qdm", ""}));
  EXPECT_EQ(ui.recentMenu, (std::vector<std::string>{"/j/B.qdm", "/j/A.qdm", "/j/C.qdm", "/j/D.qdm"}));

  // The first entry again changes nothing.
  ASSERT_TRUE(recent.AddRecentFile("/j/B.qdm"));
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"/j/B.qdm", "/j/A.qdm", "/j/C.qdm", "/j/D.qdm", ""}));
}

TEST(RecentFileList, NamesDifferingInLetterCaseAreDifferentFiles) {
  TempFolder folder;
  platform::SettingsStore store(folder.path());
  FakeUserInterface ui;
  RecentFileList recent(store, ui);
  ASSERT_TRUE(recent.AddRecentFile("/j/a.qdm"));
  ASSERT_TRUE(recent.AddRecentFile("/j/A.QDM"));
  int position = 0;
  EXPECT_TRUE(recent.FindRecentFile("/j/a.qdm", position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(recent.FindRecentFile("/j/A.qdm", position));
  EXPECT_EQ(position, 4);
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"/j/A.QDM", "/j/a.qdm", "", "", ""}));
}

TEST(RecentFileList, TheMenuComesFromTheStoreAtStartUp) {
  TempFolder folder;
  platform::SettingsStore store(folder.path());
  {
    FakeUserInterface ui;
    RecentFileList recent(store, ui);
    ASSERT_TRUE(recent.AddRecentFile("/j/A.qdm"));
    ASSERT_TRUE(recent.AddRecentFile("/j/B.qdm"));
  }
  FakeUserInterface ui;
  RecentFileList recent(store, ui);
  recent.LoadRecentFileMenu();
  EXPECT_EQ(ui.recentMenu, (std::vector<std::string>{"/j/B.qdm", "/j/A.qdm"}));
  EXPECT_EQ(recent.MenuEntries(), ui.recentMenu);
}

TEST(RecentFileList, AnEmptyStoreLeavesTheMenuAlone) {
  TempFolder folder;
  platform::SettingsStore store(folder.path());
  FakeUserInterface ui;
  RecentFileList recent(store, ui);
  recent.LoadRecentFileMenu();
  EXPECT_EQ(ui.recentMenuShown, 0);
  EXPECT_TRUE(recent.MenuEntries().empty());
}

}  // namespace
}  // namespace dravik::kelvane
