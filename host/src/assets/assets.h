// The page's files, compiled in as Brotli streams, and how a request path of
// the application origin finds one of them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantorell::assets {

struct Entry {
  std::string_view key;        // absolute path, e.g. "/assets/index-Dh-uSPDQ.js"
  const unsigned char* data;   // one complete Brotli stream
  size_t compressed_size;
  size_t size;                 // of the decompressed file
};

struct EmbeddedAssets {
  std::span<const Entry> entries;                    // sorted by key
  std::span<const std::string_view> script_hashes;   // 'sha256-...' of every page script
};

// The table generated at build time.
EmbeddedAssets embedded();

// Exact, case-sensitive key match.
const Entry* find(const EmbeddedAssets& assets, std::string_view key);

// The request rule: query and fragment ignored, one leading "/" dropped,
// "index.html" for nothing; then the path, path.html, path/index.html and
// finally /index.html.
const Entry* lookup(const EmbeddedAssets& assets, std::string_view request_path);

// The file's bytes; nullopt when the stream is damaged or has the wrong length.
std::optional<std::string> decompress(const Entry& entry);

// Chosen from the extension, else from the first bytes.
std::string content_type(std::string_view key, std::string_view bytes);

struct Response {
  std::string key;
  std::string content_type;
  std::string body;
};
std::optional<Response> serve(const EmbeddedAssets& assets, std::string_view request_path);

}  // namespace vantorell::assets

namespace vantorell::assets {

inline constexpr int kIconSize = 256;
// The default window icon: 256 x 256 pixels, 8-bit RGBA, rows top to bottom.
std::span<const unsigned char> default_window_icon();

}  // namespace vantorell::assets
