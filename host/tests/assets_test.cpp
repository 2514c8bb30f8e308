/*
 * Checks the asset table built into the program against the built page on disk, then the lookup
 * rules on small tables made here. A request path goes through lookup to an Entry, whose Brotli
 * stream is decompressed and given a content type; serve does the whole path in one call. Fixture
 * compresses its own files so that the lookup and damage tests don't depend on what the real page
 * holds.
 */
#include "assets/assets.h"

#include <filesystem>
#include <set>

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include "test_support.h"

namespace vantorell::assets {
namespace {

namespace fs = std::filesystem;

using vantorell::testing::read_bytes;

TEST(EmbeddedAssets, EveryFileOfTheBuiltPageIsStoredAndDecompressesByteForByte) {
  const fs::path dist = VANTORELL_DIST_DIR;
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dist)) {
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on "/" + a temporary string.
    if (e.is_regular_file()) files.insert(std::string("/").append(fs::relative(e.path(), dist).generic_string()));
  }
  EmbeddedAssets table = embedded();
  // Keys are gathered so that the two sets can be compared whole: a file missing from the table
  // fails as surely as an entry with no file behind it.
  std::set<std::string> keys;
  for (size_t i = 0; i < table.entries.size(); ++i) {
    const Entry& e = table.entries[i];
    keys.insert(std::string(e.key));
    // Strictly less, so a duplicate key fails here as well as a wrong order.
    if (i > 0) {
      EXPECT_LT(table.entries[i - 1].key, e.key) << "table not sorted";
    }
    auto bytes = decompress(e);
    ASSERT_TRUE(bytes) << e.key;
    EXPECT_EQ(bytes->size(), e.size) << e.key;
    // The leading slash has to go first: joining dist with "/index.html" would give the absolute
    // path and drop dist.
    EXPECT_TRUE(*bytes == read_bytes(dist / std::string(e.key.substr(1)))) << e.key;
  }
  EXPECT_EQ(keys, files);
  EXPECT_TRUE(find(table, "/index.html"));
  // The page, its stylesheet and font, the shell's five page-library modules,
  // seventeen icons and two wallpapers; a hash for every script.
  EXPECT_EQ(table.entries.size(), 28u);
  EXPECT_EQ(table.script_hashes.size(), 6u);
  for (std::string module : {"core", "event", "dpi", "window", "webview"}) {
    size_t n = 0;
    // The hyphen after the module name keeps a longer name from matching, and the part after it is
    // left open because the file name varies beyond it. Exactly one match means no second copy of
    // a module was packed.
    for (const auto& key : keys) n += key.starts_with("/assets/" + module + "-") && key.ends_with(".js");
    EXPECT_EQ(n, 1u) << module;
  }
  for (auto h : table.script_hashes) {
    // A SHA-256 digest is 32 bytes, which is 44 characters in base64. With the 8 characters of the
    // opening quote and "sha256-" and the closing quote that makes 53.
    EXPECT_EQ(h.size(), 53u) << h;
    EXPECT_EQ(h.substr(0, 8), "'sha256-");
  }
}

TEST(EmbeddedAssets, ServesTheRealPageWithContentTypes) {
  EmbeddedAssets table = embedded();
  auto index = serve(table, "/");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->key, "/index.html");
  EXPECT_EQ(index->content_type, "text/html");
  EXPECT_NE(index->body.find("<title>Vantorell</title>"), std::string::npos);
  for (const Entry& e : table.entries) {
    // The query and fragment must be cut off before the search, so the key that comes back is the
    // plain one.
    auto r = serve(table, std::string(e.key) + "?v=3#x");
    ASSERT_TRUE(r) << e.key;
    EXPECT_EQ(r->key, e.key);
    EXPECT_NE(r->content_type, "application/octet-stream") << e.key;
  }
}

TEST(EmbeddedAssets, DefaultWindowIconIsRawRgba256) {
  auto icon = default_window_icon();
  // 256 x 256 pixels of 4 bytes each.
  ASSERT_EQ(icon.size(), 262144u);
  // Drawn, not blank: the middle is opaque and the picture has more than one colour.
  const size_t mid = (128 * 256 + 128) * 4;
  // mid is the byte offset of row 128, column 128: (32768 + 128) * 4 = 131584. The alpha value is
  // the fourth byte of the pixel.
  EXPECT_EQ(icon[mid + 3], 255);
  std::set<uint32_t> colours;
  for (size_t i = 0; i < icon.size(); i += 4) {
    colours.insert(uint32_t(icon[i]) << 24 | uint32_t(icon[i + 1]) << 16 | uint32_t(icon[i + 2]) << 8 | icon[i + 3]);
  }
  EXPECT_GT(colours.size(), 3u);
}

// A small table of our own, to show every step of the lookup order.
using Files = std::vector<std::pair<std::string, std::string>>;

// Owns the bytes that its entries point to, so it must outlive any table or Entry taken from it. A
// copy's entries would still point into the blobs of the original.
struct Fixture {
  Files files;
  std::vector<std::string> blobs;
  std::vector<Entry> entries;
  explicit Fixture(Files in) : files(std::move(in)) {
    // Pairs sort by key first, which gives the same ascending key order the embedded table is held
    // to.
    std::sort(files.begin(), files.end());
    for (const auto& [key, body] : files) {
      // n goes into the encoder as the room available and comes back as the bytes written, which
      // is why out is cut to n afterwards.
      size_t n = BrotliEncoderMaxCompressedSize(body.size()) + 16;
      std::string out(n, '\0');
      EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, body.size(),
                                        reinterpret_cast<const uint8_t*>(body.data()), &n,
                                        reinterpret_cast<uint8_t*>(out.data())));
      out.resize(n);
      blobs.push_back(out);
    }
    // A second loop, because blobs must have stopped growing: a push_back can move the strings,
    // and a short string keeps its bytes inside itself, so pointers taken earlier would dangle.
    for (size_t i = 0; i < files.size(); ++i) {
      entries.push_back(Entry{files[i].first, reinterpret_cast<const unsigned char*>(blobs[i].data()),
                              blobs[i].size(), files[i].second.size()});
    }
  }
  EmbeddedAssets assets() const { return EmbeddedAssets{entries, {}}; }
};

TEST(AssetLookup, FollowsTheOrderPathThenHtmlThenIndexThenRootIndex) {
  Fixture f(Files{{"/index.html", "root"},
             {"/about.html", "about page"},
             {"/docs/index.html", "docs index"},
             {"/docs", "docs file"},
             {"/assets/codicon-DjkITdqj.ttf", std::string("\x00\x01\x00\x00font", 8)}});
  auto a = f.assets();
  struct Case { std::string path; std::string key; };
  for (const auto& c : std::vector<Case>{
           {"/", "/index.html"},
           {"", "/index.html"},
           {"/settings", "/index.html"},
           {"/Index.html", "/index.html"},  // case-sensitive: falls back by the last rule
           {"/about", "/about.html"},
           {"/docs", "/docs"},              // the path itself wins over path/index.html
           {"/docs/", "/index.html"},
           {"/assets/codicon-DjkITdqj.ttf?v=0.0.35", "/assets/codicon-DjkITdqj.ttf"},
           {"/index.html?x=/about", "/index.html"},
       }) {
    // Two rows worth following: "/docs/" keeps its trailing slash and so misses both "/docs" and
    // "/docs/index.html", ending at the root page, while the "/about" inside a query plays no part
    // in the search.
    const Entry* e = lookup(a, c.path);
    ASSERT_TRUE(e) << c.path;
    EXPECT_EQ(e->key, c.key) << c.path;
  }
  Fixture g(Files{{"/docs/index.html", "docs index"}});
  EXPECT_EQ(lookup(g.assets(), "/docs")->key, "/docs/index.html");
  EXPECT_EQ(lookup(g.assets(), "/nothing"), nullptr);  // no /index.html: not found
  EXPECT_FALSE(serve(g.assets(), "/nothing"));
}

TEST(AssetLookup, DamagedStreamsAndContentSniffing) {
  Fixture f(Files{{"/a.bin", "hello"}});
  Entry broken = f.entries[0];
  // The stream itself is intact and yields the 5 bytes of "hello", so it is the stated size alone
  // that makes decompress refuse it.
  broken.size = 4;  // wrong length
  EXPECT_FALSE(decompress(broken));
  const unsigned char junk[] = {0xff, 0x00, 0x12};
  EXPECT_FALSE(decompress(Entry{"/x", junk, sizeof junk, 10}));
  // "/x" has no extension, so the type has to come from the leading bytes. With ".css" and ".js"
  // the body is empty and the extension decides.
  EXPECT_EQ(content_type("/x", "\x89PNG\r\n\x1a\nrest"), "image/png");
  EXPECT_EQ(content_type("/x", "\xff\xd8\xff\xe0"), "image/jpeg");
  EXPECT_EQ(content_type("/x.css", ""), "text/css");
  EXPECT_EQ(content_type("/x.js", ""), "text/javascript");
  EXPECT_EQ(content_type("/x", "plain"), "application/octet-stream");
}

}  // namespace
}  // namespace vantorell::assets
