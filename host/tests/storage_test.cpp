/*
 * Checks where page data is kept and whether that folder can be used. The lookup tests need only
 * FakePlatform's variables, while the folder tests work on real folders in a TempDir. A usable
 * folder gives no problem text, and an unusable one gives a sentence with its path and the reason.
 */
#include "storage.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace fs = std::filesystem;
using vantorell::testing::FakePlatform;
using vantorell::testing::TempDir;
using vantorell::testing::write_bytes;

TEST(UserDataDir, FollowsXdgDataHomeThenHome) {
  FakePlatform p;
  EXPECT_EQ(p.user_data_dir(), std::nullopt);
  p.user_database_home = "/from/passwd";
  EXPECT_EQ(p.user_data_dir(), fs::path("/from/passwd/.local/share"));
  p.vars["HOME"] = "/home/ana";
  EXPECT_EQ(p.user_data_dir(), fs::path("/home/ana/.local/share"));
  // An empty value counts as unset, so HOME still decides.
  p.vars["XDG_DATA_HOME"] = "";
  EXPECT_EQ(p.user_data_dir(), fs::path("/home/ana/.local/share"));
  p.vars["XDG_DATA_HOME"] = "/xdg/data";
  EXPECT_EQ(p.user_data_dir(), fs::path("/xdg/data"));
  EXPECT_EQ(vantorell::page_storage_folder(p, "app.vantorell.desktop"), fs::path("/xdg/data/app.vantorell.desktop"));
}

TEST(WritableFolder, AWriteIsTriedAndNothingIsLeft) {
  TempDir dir;
  FakePlatform p;
  EXPECT_TRUE(p.check_writable_folder(dir.path()));
  // The check leaves no trial file behind, which matters because it runs on the user's real data
  // folder.
  EXPECT_TRUE(fs::is_empty(dir.path()));

  write_bytes(dir.path() / "file", "x");
  auto on_file = p.check_writable_folder(dir.path() / "file");
  ASSERT_FALSE(on_file);
  EXPECT_EQ(on_file.error().message, "Not a directory");
  auto missing = p.check_writable_folder(dir.path() / "missing");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().not_found);
}

TEST(StorageFolder, AUsableOneIsCreatedAndNotReported) {
  TempDir dir;
  FakePlatform p;
  // Neither level exists yet, so the check has to create both.
  const fs::path folder = dir.path() / "data" / "app.vantorell.desktop";
  EXPECT_EQ(vantorell::storage_folder_problem(p, folder), std::nullopt);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(StorageFolder, OneThatCannotBeUsedIsNamedWithTheReason) {
  TempDir dir;
  FakePlatform p;
  write_bytes(dir.path() / "data", "a file where the data folder should be");
  write_bytes(dir.path() / "taken", "a file where the storage folder should be");
  // Two ways to fail: a file stands where the parent should be, or at the folder's own name.
  for (const fs::path& folder : {dir.path() / "data" / "app.vantorell.desktop", dir.path() / "taken"}) {
    auto problem = vantorell::storage_folder_problem(p, folder);
    ASSERT_TRUE(problem) << folder;
    // rfind() with position 0 can match only at the start, so this is a prefix test. The reason
    // between the brackets is left unchecked.
    EXPECT_EQ(problem->rfind("the page's storage folder " + folder.string() + " cannot be used (", 0), 0u) << *problem;
    EXPECT_NE(problem->find("): the desktop's settings will not be kept"), std::string::npos) << *problem;
  }
}
