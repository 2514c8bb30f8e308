/*
 * Runs the Linux platform layer against real files, folders and processes, mostly made under a
 * TempDir. The app-data tests use FakePlatform, which answers environment and home lookups from
 * its own fields, so the real environment has no say. The temp-folder test overrides env() alone,
 * and the remaining tests use LinuxPlatform as it is. Within a test, later checks build on files
 * and variables left by earlier ones, so the order of steps matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "test_support.h"

namespace fs = std::filesystem;
using vantorell::platform::EntryKind;
using vantorell::platform::LinuxPlatform;
using vantorell::testing::FakePlatform;
using vantorell::testing::TempDir;
using vantorell::testing::write_bytes;

// Each step adds a stronger source while the weaker ones stay set, so a match proves precedence
// and not just that the source is read.
TEST(AppDataDir, FollowsAppDataThenXdgThenHome) {
  FakePlatform p;
  p.user_database_home = "/from/passwd";
  EXPECT_EQ(p.app_data_dir(), fs::path("/from/passwd/.config"));
  p.vars["HOME"] = "/home/ana";
  EXPECT_EQ(p.app_data_dir(), fs::path("/home/ana/.config"));
  // A relative path is passed over, so the answer is still built from HOME.
  p.vars["XDG_CONFIG_HOME"] = "relative/ignored";
  EXPECT_EQ(p.app_data_dir(), fs::path("/home/ana/.config"));
  p.vars["XDG_CONFIG_HOME"] = "/xdg";
  EXPECT_EQ(p.app_data_dir(), fs::path("/xdg"));
  p.vars["APPDATA"] = "/appdata";
  EXPECT_EQ(p.app_data_dir(), fs::path("/appdata"));
  p.vars["APPDATA"] = "";  // counts as unset, never a folder relative to wherever the program started
  EXPECT_EQ(p.app_data_dir(), fs::path("/xdg"));
  // An APPDATA that is set but is not UTF-8 ends the search: the valid /xdg is not used in its
  // place.
  p.vars["APPDATA"] = "/bad\xFF";
  EXPECT_EQ(p.app_data_dir(), std::nullopt);
}

TEST(AppDataDir, NoneWhenNothingNamesOne) {
  FakePlatform p;
  EXPECT_EQ(p.app_data_dir(), std::nullopt);
}

TEST(TempDirRule, ExistingRuntimeDirElseTmpdirElseTmp) {
  // FakePlatform would not do here: its temp_dir() returns a field and would bypass the rule under
  // test.
  struct P : LinuxPlatform {
    std::map<std::string, std::string, std::less<>> vars;
    std::optional<std::string> env(std::string_view n) const override {
      auto it = vars.find(n);
      return it == vars.end() ? std::nullopt : std::optional(it->second);
    }
  } p;
  TempDir runtime, tmp;
  write_bytes(runtime.path() / "file", "x");
  fs::create_directory_symlink(runtime.path(), tmp.path() / "link");
  // Never created, so this absolute path names nothing, like a variable that outlived its folder.
  const std::string gone = (runtime.path() / "ended-session").string();
  struct Case {
    const char* name;
    // nullopt leaves the variable unset, while "" sets it to nothing; for the runtime folder both
    // must lead on to TMPDIR.
    std::optional<std::string> runtime_dir, tmpdir;
    fs::path want;
  };
  const Case cases[] = {
      {"runtime folder", runtime.path().string(), tmp.path().string(), runtime.path()},
      {"runtime folder through a link", (tmp.path() / "link").string(), std::nullopt, tmp.path() / "link"},
      {"runtime folder gone", gone, tmp.path().string(), tmp.path()},
      {"runtime names a file", (runtime.path() / "file").string(), tmp.path().string(), tmp.path()},
      {"runtime relative", "run/user", tmp.path().string(), tmp.path()},
      {"runtime empty", "", tmp.path().string(), tmp.path()},
      {"runtime unset", std::nullopt, tmp.path().string(), tmp.path()},
      {"both gone", gone, gone, "/tmp"},
      {"tmpdir relative", std::nullopt, "tmp", "/tmp"},
      {"neither set", std::nullopt, std::nullopt, "/tmp"},
  };
  for (const Case& c : cases) {
    // Without this a value from the case before would stay set and decide cases meant to run
    // without it.
    p.vars.clear();
    if (c.runtime_dir) p.vars["XDG_RUNTIME_DIR"] = *c.runtime_dir;
    if (c.tmpdir) p.vars["TMPDIR"] = *c.tmpdir;
    EXPECT_EQ(p.temp_dir(), c.want) << c.name;
  }
}

TEST(Files, ReadChecksUtf8AndReportsSystemErrors) {
  TempDir dir;
  LinuxPlatform p;
  // Three bytes, "h" and the two-byte form of U+00E9, which must come back unchanged.
  write_bytes(dir.path() / "ok", "h\xC3\xA9");
  write_bytes(dir.path() / "bad", "\xFF\xFE");
  EXPECT_EQ(p.read_text_file(dir.path() / "ok", 1024).value(), "h\xC3\xA9");
  auto bad = p.read_text_file(dir.path() / "bad", 1024);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().message, "stream did not contain valid UTF-8");
  auto missing = p.read_text_file(dir.path() / "missing", 1024);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "No such file or directory");
  auto folder = p.read_text_file(dir.path(), 1024);
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.error().message, "Is a directory");
}

TEST(Files, ReadTakesOnlyRegularFilesWithinTheBound) {
  TempDir dir;
  LinuxPlatform p;
  // Pairs each hostile entry with its refusal, in the order hostile_entries() gives them. The 64
  // MiB file must be refused for its size and not for its last byte, so the bound has to win over
  // the UTF-8 check.
  const std::pair<const char*, const char*> refusals[] = {
      {"FIFO", "Not a regular file"},
      {"symbolic link to /dev/zero", "Not a regular file"},
      {"1 GiB sparse file", "File too large"},
      {"64 MiB file ending in an invalid byte", "File too large"},
      {"folder", "Is a directory"},
  };
  const auto& entries = vantorell::testing::hostile_entries();
  // Guards the indexing of refusals in the loop; the name check there catches a change of order.
  ASSERT_EQ(entries.size(), std::size(refusals));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto at = dir.path() / std::to_string(i);
    entries[i].make(at);
    ASSERT_STREQ(entries[i].name, refusals[i].first);
    auto read = p.read_text_file(at, 4096);  // a FIFO would wait here for a writer
    ASSERT_FALSE(read.ok()) << entries[i].name;
    EXPECT_EQ(read.error().message, refusals[i].second) << entries[i].name;
  }
  // Up to the bound is read, through a symbolic link too; one byte more is not.
  write_bytes(dir.path() / "full", std::string(4096, 'a'));
  fs::create_symlink(dir.path() / "full", dir.path() / "link");
  EXPECT_EQ(p.read_text_file(dir.path() / "link", 4096).value().size(), 4096u);
  // The file is one byte over this bound and is refused whole, not cut to 4095 bytes.
  EXPECT_EQ(p.read_text_file(dir.path() / "full", 4095).error().message, "File too large");
  // A file that reports no size (as /proc does) is bounded all the same.
  EXPECT_EQ(p.read_text_file("/proc/self/status", 16).error().message, "File too large");
}

TEST(Files, WriteRenameRemoveAndMetadata) {
  TempDir dir;
  LinuxPlatform p;
  const auto a = dir.path() / "sub" / "deeper";
  ASSERT_TRUE(p.create_directories(a).ok());
  ASSERT_TRUE(p.create_directories(a).ok());  // already there
  ASSERT_TRUE(p.write_file(a / "f", "one", std::nullopt).ok());
  ASSERT_TRUE(p.write_file(a / "f", "1", std::nullopt).ok());  // truncates
  // Without truncation the shorter text would leave "1ne".
  EXPECT_EQ(p.read_text_file(a / "f", 1024).value(), "1");
  ASSERT_TRUE(p.rename(a / "f", a / "g").ok());
  auto m = p.metadata(a / "g");
  ASSERT_TRUE(m.ok());
  EXPECT_EQ(m.value().kind, EntryKind::file);
  EXPECT_TRUE(m.value().owned_by_current_user);
  EXPECT_EQ(p.metadata(a).value().kind, EntryKind::directory);
  fs::create_symlink(a / "g", a / "link");
  // The link itself is described, not the file g it points to.
  EXPECT_EQ(p.metadata(a / "link").value().kind, EntryKind::symlink);
  EXPECT_FALSE(p.remove_file(a).ok());  // never a folder
  EXPECT_TRUE(p.remove_file(a / "g").ok());
  EXPECT_FALSE(p.metadata(a / "g").ok());
  // A file standing where a folder should be.
  write_bytes(dir.path() / "file", "x");
  EXPECT_FALSE(p.create_directories(dir.path() / "file" / "below").ok());
  // The name exists, but only an existing folder counts as success.
  EXPECT_FALSE(p.create_directories(dir.path() / "file").ok());
}

TEST(Files, RenameWithoutReplaceNeverTakesAnOccupiedName) {
  TempDir dir;
  LinuxPlatform p;
  const auto a = dir.path() / "a", b = dir.path() / "b";
  write_bytes(a, "old");
  write_bytes(b, "newer");
  // A refusal must leave both files as they were, so both contents are read back.
  EXPECT_FALSE(p.rename_no_replace(a, b).ok());
  EXPECT_EQ(p.read_text_file(a, 16).value(), "old");
  EXPECT_EQ(p.read_text_file(b, 16).value(), "newer");
  ASSERT_TRUE(p.remove_file(b).ok());
  EXPECT_TRUE(p.rename_no_replace(a, b).ok());
  EXPECT_EQ(p.read_text_file(b, 16).value(), "old");
  EXPECT_FALSE(p.metadata(a).ok());
  // By now a has gone, so the missing source is what gets reported, through the not_found flag.
  EXPECT_TRUE(p.rename_no_replace(a, b).error().not_found);
  EXPECT_EQ(p.process_id(), static_cast<std::uint64_t>(::getpid()));
}

TEST(Processes, StartsProgramsAndReportsWhatCannotStart) {
  TempDir dir;
  LinuxPlatform p;
  const auto marker = dir.path() / "ran";
  const auto script = dir.path() / "prog";
  // Written under another name and moved in: the marker is whole once it is there.
  const std::string m = marker.string();
  // The script writes its argument count, so a start without arguments leaves "0" and a newline.
  write_bytes(script, "#!/bin/sh\necho \"$#\" > '" + m + ".tmp' && mv '" + m + ".tmp' '" + m + "'\n");
  fs::permissions(script, fs::perms::owner_all);
  ASSERT_TRUE(p.start_process(script).ok());
  // A successful start does not mean the script has finished, so wait for the marker: at most 1000
  // sleeps of 10 ms, about 10 seconds. If it never appears, read_bytes() gives an empty string and
  // the next check fails.
  for (int i = 0; i < 1000 && !fs::exists(marker); ++i) ::usleep(10000);
  EXPECT_EQ(vantorell::testing::read_bytes(marker), "0\n");  // no arguments

  const auto text = dir.path() / "text";
  // Executable by its mode, but with neither a #! line nor a binary header, so the kernel will not
  // run it. That must surface as an error from start_process().
  write_bytes(text, "not a program");
  fs::permissions(text, fs::perms::owner_all);
  EXPECT_FALSE(p.start_process(text).ok());
  EXPECT_FALSE(p.start_process(dir.path()).ok());
  EXPECT_FALSE(p.start_process(dir.path() / "missing").ok());
}

TEST(Processes, KnowsItsOwnExecutable) {
  LinuxPlatform p;
  auto exe = p.current_executable();
  ASSERT_TRUE(exe.ok());
  EXPECT_TRUE(exe.value().is_absolute());
  // Tied to the name of the test binary: renaming that binary means changing this too.
  EXPECT_EQ(exe.value().filename(), "vantorell_core_tests");
}
