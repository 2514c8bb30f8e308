/*
 * Exercises the search that looks for a launcher from the program's own folder upwards and starts
 * the first one it can. The tests lay out real files in a temporary folder, call
 * hand_off_to_launcher with the program's path, and compare the attempts noted in the fake
 * platform's started list, so both the order and the end of the search are checked. Each folder
 * offers two candidates, kSub1 before kSub2, and the walk covers the program's folder and at most
 * five above it. A candidate that is the program itself is passed over without a start.
 */
#include "launcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "test_support.h"

namespace fs = std::filesystem;
using namespace vantorell;
using vantorell::testing::FakePlatform;
using vantorell::testing::TempDir;
using vantorell::testing::write_bytes;

namespace {

const fs::path kSub1 = fs::path("installer-resources") / "windows" / "launcher" / "vantorell.exe";
const fs::path kSub2 = fs::path("resources") / kSub1;

struct Launcher : ::testing::Test {
  TempDir dir;
  FakePlatform p;
  // The program sits six folders deep: root/a/b/c/d/e/f/bin/program.
  fs::path bin() const { return dir.path() / "a" / "b" / "c" / "d" / "e" / "f" / "bin"; }
  fs::path exe() const { return bin() / "program"; }
  void SetUp() override { write_bytes(exe(), ""); }

  // A launcher that writes its argument count to a marker file beside it.
  fs::path install(const fs::path& at) {
    // The shell sets $0 to the path the script was started by, so a launcher at X writes X.ran.
    write_bytes(at, "#!/bin/sh\necho \"$#\" > \"$0.ran\"\n");
    fs::permissions(at, fs::perms::owner_all);
    return at;
  }
};

}  // namespace

TEST_F(Launcher, NoLauncherAnywhereTriesTwelveCandidates) {
  EXPECT_FALSE(hand_off_to_launcher(exe(), p));
  EXPECT_TRUE(p.started.empty());  // none of them exists
}

TEST_F(Launcher, CandidateTwoOfTheOwnFolder) {
  const auto launcher = install(bin() / kSub2);
  EXPECT_TRUE(hand_off_to_launcher(exe(), p));
  EXPECT_EQ(p.started, std::vector<fs::path>{launcher});
}

TEST_F(Launcher, NearestFolderWins) {
  install(bin().parent_path() / kSub1);
  const auto nearest = install(bin() / kSub2);
  EXPECT_TRUE(hand_off_to_launcher(exe(), p));
  EXPECT_EQ(p.started, std::vector<fs::path>{nearest});
}

TEST_F(Launcher, ThatCannotStartIsSkipped) {
  // Both of these exist, so a start is attempted and fails. The started list holds attempts, not
  // successes, which is why it ends with three entries.
  fs::create_directories(bin() / kSub1);  // a folder named vantorell.exe
  write_bytes(bin() / kSub2, "not a program");
  fs::permissions(bin() / kSub2, fs::perms::owner_all);
  const auto real = install(bin().parent_path() / kSub2);
  EXPECT_TRUE(hand_off_to_launcher(exe(), p));
  EXPECT_EQ(p.started, (std::vector<fs::path>{bin() / kSub1, bin() / kSub2, real}));
}

TEST_F(Launcher, NeverStartsItself) {
  // The program itself installed at candidate 1 of its grandparent folder.
  const fs::path self = bin().parent_path().parent_path() / kSub1;
  // From here the search climbs through launcher, windows and installer-resources to folder e,
  // whose kSub1 is this very file.
  install(self);
  EXPECT_FALSE(hand_off_to_launcher(self, p));
  EXPECT_TRUE(p.started.empty());
  // Equal component by component despite the doubled separator.
  EXPECT_FALSE(try_start_launcher(self, fs::path(self.parent_path().string() + "//vantorell.exe"), p));
  // Its other candidates are still tried.
  const auto other = install(self.parent_path() / "resources" / kSub1);
  EXPECT_TRUE(hand_off_to_launcher(self, p));
  EXPECT_EQ(p.started, std::vector<fs::path>{other});
}

TEST_F(Launcher, ALinkToTheProgramIsTheProgramAndIsSkipped) {
  // Started, a link back at the program would start this program again.
  install(exe());
  fs::create_directories((bin() / kSub1).parent_path());
  // The program is a runnable script by now, so an attempt on this link would succeed and show up
  // in the list.
  fs::create_symlink(exe(), bin() / kSub1);
  const auto next = install(bin() / kSub2);
  EXPECT_TRUE(hand_off_to_launcher(exe(), p));
  EXPECT_EQ(p.started, std::vector<fs::path>{next});

  // A hard link, and a symbolic link reached through a linked folder, alike.
  fs::remove(next);
  fs::create_hard_link(exe(), next);
  fs::create_directories(bin().parent_path() / "resources");
  // The parent's kSub2 now leads through the linked folder to bin's kSub1, which is itself a link
  // to the program. Comparing path text would miss this.
  fs::create_directory_symlink(bin() / "installer-resources",
                               bin().parent_path() / "resources" / "installer-resources");
  p.started.clear();
  EXPECT_FALSE(hand_off_to_launcher(exe(), p));
  EXPECT_TRUE(p.started.empty());
}

TEST_F(Launcher, FiveFoldersUpIsFoundSixIsNot) {
  // Five steps up from bin pass f, e, d and c and end at b; folder a is the sixth and out of
  // reach.
  const fs::path five_up = bin().parent_path().parent_path().parent_path().parent_path().parent_path();
  install(five_up.parent_path() / kSub1);  // six up
  EXPECT_FALSE(hand_off_to_launcher(exe(), p));
  const auto found = install(five_up / kSub2);
  EXPECT_TRUE(hand_off_to_launcher(exe(), p));
  EXPECT_EQ(p.started, std::vector<fs::path>{found});
}

TEST_F(Launcher, StartsWithoutArguments) {
  const auto launcher = install(bin() / kSub1);
  ASSERT_TRUE(hand_off_to_launcher(exe(), p));
  const fs::path marker = launcher.string() + ".ran";
  // The launcher runs as its own process, so its marker can appear after the hand-off returns. The
  // wait is at most 500 times 10 ms, about 5 s, and goes on while the marker is still empty.
  for (int i = 0; i < 500 && vantorell::testing::read_bytes(marker).empty(); ++i) ::usleep(10000);
  EXPECT_EQ(vantorell::testing::read_bytes(marker), "0\n");
}

TEST(LauncherRoot, ExecutableInTheRootFolderSearchesOnlyIt) {
  struct Recorder : FakePlatform {
    std::vector<fs::path> asked;
    vantorell::platform::Result<vantorell::platform::Metadata> metadata(const fs::path& path) const override {
      const_cast<Recorder*>(this)->asked.push_back(path);
      return FakePlatform::metadata(path);
    }
  } r;
  EXPECT_FALSE(hand_off_to_launcher("/program", r));
  // The parent of "/" is "/" again, so the walk has to stop there instead of asking for the same
  // two paths repeatedly.
  EXPECT_EQ(r.asked, (std::vector<fs::path>{"/" / kSub1, "/" / kSub2}));
  r.asked.clear();
  EXPECT_FALSE(hand_off_to_launcher("/a/b/c/d/e/f/g/h/program", r));
  // Folders h, g, f, e, d and c with two candidates each make 12, and the last one asked for is
  // kSub2 under c.
  EXPECT_EQ(r.asked.size(), 12u);
  EXPECT_EQ(r.asked.back(), "/a/b/c" / kSub2);
}
