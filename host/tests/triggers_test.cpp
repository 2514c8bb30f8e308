#include "triggers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;
using namespace vantorell;
using vantorell::testing::read_bytes;
using vantorell::testing::write_bytes;

namespace {

struct Triggers : ::testing::Test, vantorell::testing::Sandbox {
  fs::path command_file() const { return command_trigger(); }
  fs::path launch_file() const { return launch_trigger(); }
  fs::path taken_file(std::uint64_t pid) const { return p.temp / taken_command_trigger_name(pid); }
  const std::string utf16{"\xFF\xFEs\0h\0o\0w\0", 10};
};

// Runs `act` once, the first time the hook sees `at`.
std::function<void(const fs::path&)> once_at(fs::path at, std::function<void()> act) {
  return [at = std::move(at), act = std::move(act), done = false](const fs::path& path) mutable {
    if (done || path != at) return;
    done = true;
    act();
  };
}

}  // namespace

TEST_F(Triggers, CommandFileIsReadTrimmedLowerCasedAndDeleted) {
  struct Case {
    std::string content;
    std::optional<std::string> command;
  };
  const Case cases[] = {
      {"show", "show"},
      {"hide", "hide"},
      {"SHOW", "show"},
      {"HiDe", "hide"},
      {" \t\r\nShow\n", "show"},
      {"\xE3\x80\x80hide\xC2\xA0", "hide"},  // Unicode blanks
      {"show please", std::nullopt},
      {"showhide", std::nullopt},
      {"sh ow", std::nullopt},
      {"   \n", std::nullopt},
      {"", std::nullopt},
      {"\xEF\xBB\xBFshow", std::nullopt},  // the byte-order mark is not white space
      {"H\xC4\xB0" "DE", std::nullopt},    // U+0130 lower-cases to "i" + U+0307
      {"\xC5\xBFhow", std::nullopt},       // long s is already lower case
      {"open", std::nullopt},
  };
  for (const auto& c : cases) {
    write_bytes(command_file(), c.content);
    EXPECT_EQ(poll_command_trigger(p), c.command) << c.content;
    EXPECT_TRUE(fs::is_empty(p.temp)) << c.content;  // no taken file left either
  }
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);  // no file
}

TEST_F(Triggers, UnreadableCommandFileStaysForTheNextCycle) {
  write_bytes(command_file(), utf16);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_EQ(read_bytes(command_file()), utf16);

  fs::remove(command_file());
  fs::create_directory(command_file());  // a folder cannot be read
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_TRUE(fs::is_directory(command_file()));
}

TEST_F(Triggers, ACommandWrittenWhileOneIsTakenStaysForTheNextCycle) {
  // After the take of "show", before its deletion: "hide" is the next command.
  write_bytes(command_file(), "show");
  p.before_remove = once_at(taken_file(p.pid), [&] { write_bytes(command_file(), "hide"); });
  EXPECT_EQ(poll_command_trigger(p), "show");
  EXPECT_EQ(read_bytes(command_file()), "hide");
  EXPECT_EQ(poll_command_trigger(p), "hide");
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_TRUE(fs::is_empty(p.temp));

  // Before the take: the newer command is the one taken; there is no queue.
  write_bytes(command_file(), "show");
  p.before_rename = once_at(command_file(), [&] { write_bytes(command_file(), "hide"); });
  EXPECT_EQ(poll_command_trigger(p), "hide");
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_TRUE(fs::is_empty(p.temp));
}

TEST_F(Triggers, ATakenFileThatCannotBeReadGoesBackUnlessANewerCommandStands) {
  // Swapped for one in UTF-16 just before the take: it ends up under its own name.
  write_bytes(command_file(), "show");
  p.before_rename = once_at(command_file(), [&] { write_bytes(command_file(), utf16); });
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_EQ(read_bytes(command_file()), utf16);
  EXPECT_FALSE(fs::exists(taken_file(p.pid)));
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_EQ(read_bytes(command_file()), utf16);

  // A "hide" written before it could go back wins: the unreadable one goes.
  write_bytes(command_file(), "show");
  p.before_rename = once_at(command_file(), [&] {
    write_bytes(command_file(), utf16);
    p.before_rename = once_at(taken_file(p.pid), [&] { write_bytes(command_file(), "hide"); });
  });
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_EQ(read_bytes(command_file()), "hide");
  EXPECT_EQ(poll_command_trigger(p), "hide");
  EXPECT_TRUE(fs::is_empty(p.temp));
}

TEST_F(Triggers, TwoInstancesNeverShareATakenFileNorBothCarryOutOneCommand) {
  vantorell::testing::FakePlatform other = p;
  other.pid = p.pid + 1;
  std::optional<std::string> others_command;
  // The other instance takes a newer "hide" while this one holds its "show".
  write_bytes(command_file(), "show");
  p.before_remove = once_at(taken_file(p.pid), [&] {
    write_bytes(command_file(), "hide");
    others_command = poll_command_trigger(other);
  });
  EXPECT_EQ(poll_command_trigger(p), "show");
  EXPECT_EQ(others_command, "hide");

  // Both see the same "show": only the one that takes it first carries it out.
  write_bytes(command_file(), "show");
  p.before_rename = once_at(command_file(), [&] { others_command = poll_command_trigger(other); });
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_EQ(others_command, "show");
  EXPECT_TRUE(fs::is_empty(p.temp));
}

TEST_F(Triggers, ATakenFileLeftByAnEndedInstanceIsNeverCarriedOut) {
  // Left by a program that ended between its take and its deletion, one with
  // this process's id and one with another.
  write_bytes(taken_file(p.pid), "hide");
  write_bytes(taken_file(p.pid + 1), "hide");
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  write_bytes(command_file(), "show");
  EXPECT_EQ(poll_command_trigger(p), "show");
  EXPECT_FALSE(fs::exists(taken_file(p.pid)));
  EXPECT_FALSE(fs::exists(command_file()));
  EXPECT_EQ(read_bytes(taken_file(p.pid + 1)), "hide");  // not ours to judge

  // Something that cannot be replaced at the taken name: the command is
  // deleted in place instead, and carried out once.
  fs::create_directories(taken_file(p.pid) / "blocked");
  write_bytes(command_file(), "show");
  EXPECT_EQ(poll_command_trigger(p), "show");
  EXPECT_FALSE(fs::exists(command_file()));
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
}

TEST_F(Triggers, UndeletableCommandFileIsCarriedOutAgainEachCycle) {
  write_bytes(command_file(), "hide");
  p.undeletable.push_back(command_file());
  EXPECT_EQ(poll_command_trigger(p), "hide");
  EXPECT_EQ(poll_command_trigger(p), "hide");
  EXPECT_EQ(read_bytes(command_file()), "hide");
}

TEST_F(Triggers, LaunchTriggerIsAnyEntryDeletedUnread) {
  EXPECT_FALSE(take_launch_trigger(p));
  for (std::string content : {"", "anything", "\xFF\xFE"}) {
    write_bytes(launch_file(), content);
    EXPECT_TRUE(take_launch_trigger(p));
    EXPECT_FALSE(fs::exists(launch_file()));
  }
  // A folder of that name cannot be deleted and keeps counting.
  fs::create_directory(launch_file());
  EXPECT_TRUE(take_launch_trigger(p));
  EXPECT_TRUE(take_launch_trigger(p));
  EXPECT_TRUE(fs::is_directory(launch_file()));
  fs::remove(launch_file());
  // So does a file that cannot be deleted.
  write_bytes(launch_file(), "");
  p.undeletable.push_back(launch_file());
  EXPECT_TRUE(take_launch_trigger(p));
  EXPECT_TRUE(take_launch_trigger(p));
}

TEST_F(Triggers, InASharedFolderOnlyOurOwnFilesAreTaken) {
  fs::permissions(p.temp, fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
  write_bytes(command_file(), "show");
  write_bytes(launch_file(), "");
  EXPECT_EQ(poll_command_trigger(p), "show");  // ours
  EXPECT_TRUE(take_launch_trigger(p));

  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's file needs root";
  write_bytes(command_file(), "show");
  write_bytes(launch_file(), "");
  ASSERT_EQ(::chown(command_file().c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chown(launch_file().c_str(), 65534, 65534), 0);
  EXPECT_EQ(poll_command_trigger(p), std::nullopt);
  EXPECT_FALSE(take_launch_trigger(p));
  EXPECT_TRUE(fs::exists(command_file()));
  EXPECT_TRUE(fs::exists(launch_file()));

  // The same files in a private folder are taken: the folder is the guard there.
  fs::permissions(p.temp, fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(poll_command_trigger(p), "show");
  EXPECT_TRUE(take_launch_trigger(p));
}

TEST_F(Triggers, PollerPausesAfterEveryCycleAndReadsTheCoverMonitorAfresh) {
  std::vector<std::string> log;
  TriggerActions actions{
      [&](const std::optional<std::string>& target) { log.push_back("show " + target.value_or("-")); },
      [&] { log.push_back("hide"); }};
  const fs::path settings = settings_file();
  // What the outside writer does before each cycle.
  std::vector<std::function<void()>> steps{
      [&] { write_bytes(command_file(), "show"); },
      [&] {
        write_bytes(settings, R"({"CoverMonitor":" current "})");
        write_bytes(command_file(), "SHOW\n");
      },
      [&] {
        write_bytes(settings, R"({"CoverMonitor":"name:DP-2"})");
        write_bytes(command_file(), "show");
      },
      [&] { write_bytes(command_file(), "hide"); },
      [&] {},
      [&] { write_bytes(command_file(), "nonsense"); },
  };
  std::size_t cycle = 0;
  std::vector<std::chrono::nanoseconds> sleeps;
  steps[0]();
  PollerControl control{[&](std::chrono::nanoseconds d) { sleeps.push_back(d); },
                        [&] {
                          if (++cycle == steps.size()) return true;
                          steps[cycle]();
                          return false;
                        }};
  run_trigger_poller(actions, p, control);
  EXPECT_EQ(log, (std::vector<std::string>{"show -", "show primary", "show name:DP-2", "hide"}));
  ASSERT_EQ(sleeps.size(), steps.size());
  for (auto d : sleeps) EXPECT_EQ(d, std::chrono::nanoseconds(200'000'000));
  EXPECT_FALSE(fs::exists(command_file()));
}

TEST_F(Triggers, HostileEntriesNeitherBlockNorCostAndShowIsTakenAfterEach) {
  using vantorell::testing::bytes_read_so_far;
  using vantorell::testing::resident_bytes;
  int shows = 0;
  TriggerActions actions{[&](const std::optional<std::string>&) { ++shows; }, [] {}};
  const std::size_t resident_before = resident_bytes();
  for (const auto& entry : vantorell::testing::hostile_entries()) {
    entry.make(command_file());
    // Five cycles with the entry standing there: no command, no wait, and no
    // read beyond the bound (an unreadable entry stays and is looked at again).
    int cycles = 0;
    const PollerControl five{[](std::chrono::nanoseconds) {}, [&] { return ++cycles == 5; }};
    const std::size_t read_before = bytes_read_so_far();
    EXPECT_TRUE(vantorell::testing::returns_within(
        std::chrono::seconds(20), [&] { run_trigger_poller(actions, p, five); },
        [&] { vantorell::testing::release_fifo_reader(command_file()); }))
        << entry.name << " held the poller";
    const std::size_t read = bytes_read_so_far() - read_before;
    std::printf("%s: %zu bytes read in 5 cycles\n", entry.name, read);
    EXPECT_LE(read, 5 * kCommandTriggerMaxBytes) << entry.name;
    EXPECT_EQ(shows, 0) << entry.name;
    EXPECT_TRUE(fs::exists(fs::symlink_status(command_file()))) << entry.name;

    // Gone again, a real "show" is taken at the next check.
    fs::remove(command_file());
    write_bytes(command_file(), "show");
    int once = 0;
    run_trigger_poller(actions, p, {[](std::chrono::nanoseconds) {}, [&] { return ++once == 1; }});
    EXPECT_EQ(shows, 1) << entry.name;
    EXPECT_FALSE(fs::exists(command_file())) << entry.name;
    shows = 0;
  }
  const std::size_t resident_after = resident_bytes();
  std::printf("resident memory: %zu KiB before, %zu KiB after\n", resident_before / 1024,
              resident_after / 1024);
  EXPECT_LT(resident_after, resident_before + (16u << 20));
}

TEST_F(Triggers, ACycleThatThrowsIsDroppedAndThePollerGoesOn) {
  int calls = 0;
  int shows = 0;
  TriggerActions actions{[&](const std::optional<std::string>&) {
                           if (++calls == 1) throw std::bad_alloc();
                           ++shows;
                         },
                         [] {}};
  int cycles = 0;
  const PollerControl control{[](std::chrono::nanoseconds) {}, [&] {
                                if (++cycles == 3) return true;
                                write_bytes(command_file(), "show");
                                return false;
                              }};
  write_bytes(command_file(), "show");
  run_trigger_poller(actions, p, control);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(shows, 2);
}
