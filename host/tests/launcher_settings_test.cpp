/*
 * Checks the launcher settings code from both ends: what the loads and the document parse make of
 * a text, and what bytes the writer and a save produce. Most tests put bytes in the settings file,
 * call a load or a save with the fake platform, then compare the result, the file and sometimes
 * the folder's listing. An empty optional means "no value" from a load but success from a save,
 * whose errors are texts. Failures are switched on through the platform's fields and stay on until
 * reset, so the order of steps inside a test matters.
 */
#include "commands/launcher_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace vantorell;
using vantorell::testing::FakePlatform;
using vantorell::testing::read_bytes;
using vantorell::testing::write_bytes;

namespace {

// The platform p, the folder dir and settings_file() come from Sandbox. GoogleTest builds a new
// fixture object for each TEST_F, so every test sets up the file it needs.
struct SettingsFile : ::testing::Test, vantorell::testing::Sandbox {
  fs::path file() const { return settings_file(); }
  void put(std::string_view bytes) { write_bytes(file(), bytes); }
};

std::optional<std::string> none() { return std::nullopt; }

// The names in a folder, sorted.
std::vector<std::string> entries(const fs::path& folder) {
  // A directory iterator gives names in no fixed order; sorting lets tests compare the whole
  // listing, which also reveals a temporary file left behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// An empty APPDATA counts as unset, and XDG_CONFIG_HOME then takes its place. Paths are compared
// element by element, so the trailing slash in "/data/" makes no difference.
TEST(LauncherSettingsPath, JoinsAppDataWithTheProgramFolder) {
  FakePlatform p;
  EXPECT_EQ(launcher_settings_path(p), std::nullopt);
  p.vars["APPDATA"] = "/data/";
  EXPECT_EQ(launcher_settings_path(p), fs::path("/data/Vantorell/launcher-settings.json"));
  p.vars["APPDATA"] = "";
  EXPECT_EQ(launcher_settings_path(p), std::nullopt);
  p.vars["XDG_CONFIG_HOME"] = "/xdg";
  EXPECT_EQ(launcher_settings_path(p), fs::path("/xdg/Vantorell/launcher-settings.json"));
}

// One file, what each load gives.
struct LoadCase {
  const char* name;
  // A std::string rather than a C string, because some cases carry a NUL byte and more text after
  // it; their literals use the s suffix to keep the full length.
  std::string file;
  std::optional<std::string> language;
  std::optional<std::string> cover;
};

// A fault in the document or a wrong type in either field these loads read costs both values: a
// Language of 5 also loses a good CoverMonitor. An unsuitable language text such as "De" only
// makes the language absent. StartAtLogin is skipped here like an unknown key, so its wrong type
// does no harm.
TEST_F(SettingsFile, LoadsFollowTheFormatRules) {
  // The cover text is trimmed first, Unicode blanks included, and only then compared: " \n
  // current\t" becomes "current" and is given as "primary", while "Current" differs in case and
  // stays. Text that is all blanks gives no value. The array form is positional, language then
  // cover, and needs exactly two elements.
  const LoadCase cases[] = {
      {"upper spelling", R"({"Language":"de"})", "de", none()},
      {"lower spelling", R"({"language":"de"})", "de", none()},
      {"every code", R"({"Language":"es","CoverMonitor":"0:0:1920:1080"})", "es",
       "0:0:1920:1080"},
      {"wrong case code", R"({"Language":"De"})", none(), none()},
      {"three letters", R"({"Language":"deu"})", none(), none()},
      {"blank around code", R"({"Language":" en"})", none(), none()},
      {"number language", R"({"Language":5,"CoverMonitor":"primary"})", none(), none()},
      {"null is absent", R"({"Language":null,"CoverMonitor":null})", none(), none()},
      {"current trimmed", "{\"CoverMonitor\":\" \\n current\\t\"}", none(), "primary"},
      {"current case kept", R"({"CoverMonitor":"Current"})", none(), "Current"},
      {"only blanks", R"({"CoverMonitor":"   "})", none(), none()},
      {"unicode blanks", "{\"coverMonitor\":\"\xE3\x80\x80name:A\xC2\xA0\"}", none(), "name:A"},
      {"snake key", R"({"cover_monitor":"primary"})", none(), "primary"},
      {"camel key", R"({"coverMonitor":"index:1"})", none(), "index:1"},
      {"duplicate spellings", R"({"Language":"fr","language":"es"})", none(), none()},
      {"duplicate key", R"({"Language":"fr","Language":"fr"})", none(), none()},
      {"duplicate with null", R"({"Language":null,"language":"fr"})", none(), none()},
      {"three cover spellings", R"({"CoverMonitor":"a","cover_monitor":"b"})", none(), none()},
      {"array form", R"(["fr","primary"])", "fr", "primary"},
      {"array nulls", R"([null,"x"])", none(), "x"},
      {"array short", R"(["fr"])", none(), none()},
      {"array long", R"(["fr","primary",1])", none(), none()},
      {"array wrong type", R"([1,"primary"])", none(), none()},
      {"array nested", R"([["fr"],"primary"])", none(), none()},
      {"top string", R"("fr")", none(), none()},
      {"top null", "null", none(), none()},
      {"top number", "5", none(), none()},
      {"byte-order mark", "\xEF\xBB\xBF{\"Language\":\"fr\"}", none(), none()},
      {"second value", R"({"CoverMonitor":"primary"} {})", none(), none()},
      {"trailing garbage", R"({"CoverMonitor":"primary"}x)", none(), none()},
      {"nul then garbage", "{\"CoverMonitor\":\"primary\"}\0x"s, none(), none()},
      {"trailing nul", "{\"Language\":\"fr\"}\0"s, none(), none()},
      {"comment", "{\"Language\":\"fr\"} // note", none(), none()},
      {"json white space", " \t\r\n{\"Language\":\"fr\"}\n\t ", "fr", none()},
      {"other white space", "{\"Language\":\"fr\"}\f", none(), none()},
      {"unknown keys skipped", R"({"x":{"Language":[1,{"a":null}]},"Language":"fr","y":2.5})", "fr",
       none()},
      {"wrong type elsewhere", R"({"Language":"fr","StartAtLogin":"yes"})", "fr", none()},
      // Valid numbers no double holds are skipped like any other value...
      {"out-of-range number elsewhere", R"({"Language":"fr","Extra":1e400})", "fr", none()},
      {"out-of-range in a skipped array", R"({"x":[-1E+400,0.5e-999],"CoverMonitor":"a"})",
       none(), "a"},
      {"400-digit integer elsewhere", "{\"x\":" + std::string(400, '9') + ",\"Language\":\"es\"}",
       "es", none()},
      {"number text in a string", R"({"CoverMonitor":"1e400 -0"})", none(), "1e400 -0"},
      // ...while malformed numbers and numbers in fields stay invalid.
      {"leading zero elsewhere", R"({"Language":"fr","x":01})", none(), none()},
      {"bare exponent elsewhere", R"({"Language":"fr","x":1e})", none(), none()},
      {"out-of-range as a field", R"({"Language":1e400})", none(), none()},
      // Kept as it is: the reader refuses a lone surrogate escape even where
      // the value is skipped.
      {"lone surrogate elsewhere", R"({"Language":"fr","x":"\ud800"})", none(), none()},
      {"object value", R"({"Language":{"v":"fr"}})", none(), none()},
      {"bool value", R"({"CoverMonitor":true})", none(), none()},
      {"escaped key", R"({"\u004Canguage":"fr"})", "fr", none()},
      {"invalid utf-8", "{\"Language\":\"fr\",\"x\":\"\xFF\"}", none(), none()},
      {"empty file", "", none(), none()},
      {"truncated", R"({"Language":"fr")", none(), none()},
      {"empty object", "{}", none(), none()},
  };
  // Each case overwrites the file of the one before, and both loads read the same bytes, so a rule
  // that rejects a whole document is checked through both.
  for (const auto& c : cases) {
    put(c.file);
    EXPECT_EQ(load_launcher_language(p), c.language) << c.name;
    EXPECT_EQ(load_launcher_cover_monitor(p), c.cover) << c.name;
  }
}

TEST_F(SettingsFile, LoadsGiveNoneWithoutFileOrAppData) {
  EXPECT_EQ(load_launcher_language(p), std::nullopt);
  EXPECT_EQ(load_launcher_cover_monitor(p), std::nullopt);
  put(R"({"Language":"fr","CoverMonitor":"primary"})");
  // The file is still on disk, but without the variable no path leads to it: the loads give
  // nothing and the save reports an error of its own.
  p.vars.erase("APPDATA");
  EXPECT_EQ(load_launcher_language(p), std::nullopt);
  EXPECT_EQ(load_launcher_cover_monitor(p), std::nullopt);
  EXPECT_EQ(save_launcher_cover_monitor("primary", p), "Launcher settings path not available.");
}

// This parse feeds the save, so it knows all four fields and checks the type of each. Its array
// form has four positions (shortcut, start at login, language, cover), so ["fr","primary"], which
// the loads accept, is refused. The key "cover_monitor" counts as unknown here and is dropped,
// which is why that case gives an empty document.
TEST(LauncherSettingsDocumentParse, IsStricterThanTheLoads) {
  struct Case {
    std::string text;
    std::optional<LauncherSettingsDocument> doc;
  };
  const Case cases[] = {
      {R"({"shortcut":"Ctrl+B","startAtLogin":false,"language":"fr","coverMonitor":"x"})",
       LauncherSettingsDocument{"Ctrl+B", false, "fr", "x"}},
      {R"(["s",true,null,"m"])", LauncherSettingsDocument{"s", true, std::nullopt, "m"}},
      {R"({"Language":"fr","StartAtLogin":"yes"})", std::nullopt},
      {R"({"StartAtLogin":1})", std::nullopt},
      {R"({"StartAtLogin":true,"Extra":-1e400})", LauncherSettingsDocument{std::nullopt, true, std::nullopt, std::nullopt}},
      {R"({"Shortcut":true})", std::nullopt},
      {R"({"Shortcut":"a","shortcut":"b"})", std::nullopt},
      {R"({"cover_monitor":"current","Other":[1,2]})", LauncherSettingsDocument{}},
      {R"(["fr","primary"])", std::nullopt},
      {R"(["s",true,null,"m",null])", std::nullopt},
      {"[]", std::nullopt},
      {"true", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_launcher_settings_document(c.text), c.doc) << c.text;
}

TEST(LauncherSettingsWriter, IsCompactOrderedAndEscapesOnlyWhatItMust) {
  // Absent fields are left out, not written as null, so an empty document is just a pair of
  // braces.
  EXPECT_EQ(write_launcher_settings_document({}), "{}");
  EXPECT_EQ(write_launcher_settings_document({std::nullopt, std::nullopt, std::nullopt, "primary"}),
            R"({"CoverMonitor":"primary"})");
  EXPECT_EQ(write_launcher_settings_document({"S", false, "fr", "c"}),
            R"({"Shortcut":"S","StartAtLogin":false,"Language":"fr","CoverMonitor":"c"})");
  const std::string every_control = std::string("\"\\/\b\t\n\f\r\x01\x1f\x7f", 11) +
                                    std::string(1, '\0') + "\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80";
  EXPECT_EQ(write_launcher_settings_document({std::nullopt, std::nullopt, std::nullopt,
                                              every_control}),
            "{\"CoverMonitor\":\"\\\"\\\\/\\b\\t\\n\\f\\r\\u0001\\u001f\x7f\\u0000"
            "\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80\"}");
}

TEST_F(SettingsFile, SaveCreatesTheFolderAndTheFile) {
  EXPECT_EQ(save_launcher_cover_monitor("primary", p), std::nullopt);
  EXPECT_EQ(read_bytes(file()), R"({"CoverMonitor":"primary"})");
  // The exact listing shows that the save left no temporary file beside the result.
  EXPECT_EQ(entries(file().parent_path()), std::vector<std::string>{"launcher-settings.json"});
}

TEST_F(SettingsFile, SaveNormalisesSpellingsAndDropsOtherKeys) {
  put(R"({"language":"fr","startAtLogin":true,"cover_monitor":"current","extra":{"a":1}})");
  EXPECT_EQ(save_launcher_cover_monitor("primary", p), std::nullopt);
  // The values of known fields survive under their capitalised names and in the writer's order.
  // The old "cover_monitor" goes with the unknown keys, so only the new cover text is left.
  EXPECT_EQ(read_bytes(file()), R"({"StartAtLogin":true,"Language":"fr","CoverMonitor":"primary"})");
  put(R"(["Alt+V",null,"de","old"])");
  // An empty text is a value, not an absence: the key is written with "", while the null in the
  // array's second position leaves StartAtLogin out.
  EXPECT_EQ(save_launcher_cover_monitor("", p), std::nullopt);
  EXPECT_EQ(read_bytes(file()), R"({"Shortcut":"Alt+V","Language":"de","CoverMonitor":""})");
}

TEST_F(SettingsFile, SaveKeepsTheTextAsGivenAndTheLoadTrimsIt) {
  EXPECT_EQ(save_launcher_cover_monitor(" primary ", p), std::nullopt);
  EXPECT_EQ(read_bytes(file()), R"({"CoverMonitor":" primary "})");
  EXPECT_EQ(load_launcher_cover_monitor(p), "primary");
}

// A save keeps the other fields by parsing the old file first. If that parse fails, writing would
// lose settings, so the save must return an error and not touch the file.
TEST_F(SettingsFile, SaveLeavesAFileItCannotTakeInWholeByteForByte) {
  const std::string invalid[] = {
      R"({"Language":"fr","StartAtLogin":"yes"})",
      R"({"Language":"fr","language":"es"})",
      "\xEF\xBB\xBF{}",
      "{\"Language\":\"fr\"",
      "\"text\"",
      "\xFF\xFE{\0}\0",  // not UTF-8
      "{\"Language\":\"fr\"}\0{\"Other\":1}"s,  // a second value after a NUL
  };
  for (const auto& content : invalid) {
    put(content);
    auto error = save_launcher_cover_monitor("primary", p);
    ASSERT_TRUE(error.has_value()) << content;
    EXPECT_NE(error->find("left unchanged"), std::string::npos) << *error;
    EXPECT_EQ(read_bytes(file()), content);
  }
}

TEST_F(SettingsFile, SaveGivesClearErrorsForFoldersAndUnwritablePlaces) {
  // The file is a folder.
  fs::create_directories(file());
  auto error = save_launcher_cover_monitor("primary", p);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Launcher settings file could not be read; it was left unchanged: Is a directory");
  EXPECT_TRUE(fs::is_directory(file()));
  // Removes the parent too, since the next step puts a plain file at that path.
  fs::remove_all(file().parent_path());

  // The parent is a file: the folder cannot be created.
  write_bytes(file().parent_path(), "x");
  error = save_launcher_cover_monitor("primary", p);
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(error->empty());
  fs::remove(file().parent_path());

  fs::create_directories(file().parent_path());
  put(R"({"Language":"fr"})");
  if (::geteuid() != 0) {  // permission bits stop only other users than root
    // Read and execute let the old file be opened, but without write permission no new file can be
    // created in the folder.
    fs::permissions(file().parent_path(), fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
    EXPECT_EQ(save_launcher_cover_monitor("primary", p), "Permission denied");
    EXPECT_EQ(read_bytes(file()), R"({"Language":"fr"})");
    // Write permission comes back before the next step, so that the injected failure alone causes
    // the next error.
    fs::permissions(file().parent_path(), fs::perms::owner_all, fs::perm_options::replace);
  }
  // A read-only folder, injected so that it holds for root as well.
  p.unwritable.push_back(file().parent_path());
  EXPECT_EQ(save_launcher_cover_monitor("primary", p), "Permission denied");
  EXPECT_EQ(read_bytes(file()), R"({"Language":"fr"})");
  // Cleared so that the next save gets past its write and reaches the failing rename.
  p.unwritable.clear();

  // A failing rename leaves the old file and no temporary one.
  p.fail_rename = true;
  EXPECT_EQ(save_launcher_cover_monitor("primary", p), "Invalid cross-device link");
  EXPECT_EQ(read_bytes(file()), R"({"Language":"fr"})");
  // The temporary file had been written before the rename failed, so the listing proves that the
  // save removed it.
  EXPECT_EQ(entries(file().parent_path()), std::vector<std::string>{"launcher-settings.json"});
}

TEST_F(SettingsFile, SaveWritesThroughLinksAndKeepsPermissions) {
  // The file lives elsewhere (a dotfile folder) and is linked in, relatively.
  const fs::path real = dir.path() / "dotfiles" / "launcher.json";
  write_bytes(real, R"({"Language":"fr"})");
  // Owner read and write only, so that a replacement file created with wider default permissions
  // would show up in the check below.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  fs::create_directories(file().parent_path());
  // A relative link is resolved from the folder that holds it, not from the working directory: two
  // steps up from the settings folder lead to the sandbox folder.
  fs::create_symlink(fs::path("..") / ".." / "dotfiles" / "launcher.json", file());
  EXPECT_EQ(save_launcher_cover_monitor("primary", p), std::nullopt);
  // A rename onto the link's own path would have replaced the link with a plain file; the new
  // bytes must land in its target instead.
  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(read_bytes(real), R"({"Language":"fr","CoverMonitor":"primary"})");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries(real.parent_path()), std::vector<std::string>{"launcher.json"});
  EXPECT_EQ(load_launcher_cover_monitor(p), "primary");

  // A link to a file not written yet: the file is made where the link points.
  fs::remove(real);
  EXPECT_EQ(save_launcher_cover_monitor("index:1", p), std::nullopt);
  EXPECT_EQ(read_bytes(real), R"({"CoverMonitor":"index:1"})");

  // A second name (hard link) sees the new value too: written in place.
  fs::remove(file());
  fs::create_hard_link(real, file());
  EXPECT_EQ(save_launcher_cover_monitor("primary", p), std::nullopt);
  // Renaming a new file over one name would leave the other on the old contents and drop the count
  // to 1. A count of 2 and the new bytes under the other name show that the shared file was
  // written.
  EXPECT_EQ(fs::hard_link_count(real), 2u);
  EXPECT_EQ(read_bytes(real), R"({"CoverMonitor":"primary"})");

  // A loop of links cannot be written through: an error, and nothing changes.
  fs::remove(file());
  // The link names itself, so following it never reaches a file.
  fs::create_symlink(file(), file());
  auto error = save_launcher_cover_monitor("primary", p);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("left unchanged"), std::string::npos) << *error;
  EXPECT_TRUE(fs::is_symlink(file()));
}

TEST_F(SettingsFile, SavesThatOverlapDoNotShareTheirTemporaryFile) {
  // Another instance saves while this one has written its temporary file but
  // not yet renamed it into place.
  struct Overlapping : FakePlatform {
    // Set before the nested save, which calls write_file again; without it the saves would nest
    // without end.
    bool inside = false;
    // Starts as a text because success is an empty optional: a nested save that never ran cannot
    // pass for one that worked.
    std::optional<std::string> nested = "not run";
    vantorell::platform::Status write_file(const fs::path& path, std::string_view bytes,
                                           std::optional<std::uint32_t> permissions) override {
      // The outer save's bytes go to disk first, so the nested save runs start to finish while
      // that file waits for its rename. With a shared temporary name, the nested save would
      // overwrite it and move it away.
      auto written = FakePlatform::write_file(path, bytes, permissions);
      if (!inside) {
        inside = true;
        nested = save_launcher_cover_monitor("index:1", *this);
      }
      return written;
    }
  } q;
  // The second platform needs the same variables, or its saves would resolve to another path than
  // file().
  q.vars = p.vars;
  put(R"({"Language":"fr"})");
  EXPECT_EQ(save_launcher_cover_monitor("primary", q), std::nullopt);
  EXPECT_EQ(q.nested, std::nullopt);
  // The outer save renames last, so "primary" replaces the nested "index:1". It read the old file
  // before the nested save, and the language is carried over.
  EXPECT_EQ(read_bytes(file()), R"({"Language":"fr","CoverMonitor":"primary"})");
  EXPECT_EQ(entries(file().parent_path()), std::vector<std::string>{"launcher-settings.json"});
}

TEST_F(SettingsFile, TenMegabytesOfGarbageAreNoValueAndStayPut) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string garbage(10 * 1024 * 1024, '\0');
  for (auto& c : garbage) c = static_cast<char>(rng());
  put(garbage);
  EXPECT_EQ(load_launcher_language(p), std::nullopt);
  EXPECT_EQ(load_launcher_cover_monitor(p), std::nullopt);
  EXPECT_TRUE(save_launcher_cover_monitor("primary", p).has_value());
  EXPECT_EQ(read_bytes(file()).size(), garbage.size());

  // Valid UTF-8 but deeply nested: no stack trouble.
  put(std::string(1'000'000, '[') + std::string(1'000'000, ']'));
  // A million nested arrays would exhaust the stack of a reader that calls itself for each level.
  // The outermost array has a single element, so it holds no settings and the load gives none.
  EXPECT_EQ(load_launcher_language(p), std::nullopt);
  put("{\"x\":" + std::string(1'000'000, '[') + std::string(1'000'000, ']') +
      ",\"Language\":\"es\"}");
  // Here the nesting sits under an unknown key: the reader must skip it to its matching end and
  // still find the language that follows.
  EXPECT_EQ(load_launcher_language(p), "es");
}
