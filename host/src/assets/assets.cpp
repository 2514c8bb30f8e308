/*
 * Turns a request path into a complete response from the embedded table. The path is resolved to
 * an entry by trying candidate keys in turn, each with a binary search; the entry is then
 * decompressed in memory and given a content type. Nothing is cached, so each request decompresses
 * its file again.
 */
#include "assets/assets.h"

#include <algorithm>

#include <brotli/decode.h>

namespace vantorell::assets {

const Entry* find(const EmbeddedAssets& assets, std::string_view key) {
  // The search relies on entries sorted by key in string_view order. It yields the first key not
  // less than the wanted one, hence the equality check that follows.
  auto it = std::lower_bound(assets.entries.begin(), assets.entries.end(), key,
                             [](const Entry& e, std::string_view k) { return e.key < k; });
  if (it == assets.entries.end() || it->key != key) return nullptr;
  return &*it;
}

// For "/about?x=1" the keys tried are "/about", "/about.html", "/about/index.html" and
// "/index.html". An unknown path therefore gets the start page, and null comes back only if the
// table lacks that too.
const Entry* lookup(const EmbeddedAssets& assets, std::string_view path) {
  if (size_t cut = path.find_first_of("?#"); cut != std::string_view::npos) path = path.substr(0, cut);
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::string p = path.empty() ? std::string("index.html") : std::string(path);
  for (const std::string& key : {"/" + p, "/" + p + ".html", "/" + p + "/index.html", std::string("/index.html")}) {
    if (const Entry* e = find(assets, key)) return e;
  }
  return nullptr;
}

std::optional<std::string> decompress(const Entry& entry) {
  std::string out(entry.size, '\0');
  // Goes in as the room available and comes back as the number of bytes written, so a stream
  // shorter than the recorded size is caught below.
  size_t out_size = out.size();
  BrotliDecoderResult r =
      BrotliDecoderDecompress(entry.compressed_size, entry.data, &out_size, reinterpret_cast<uint8_t*>(out.data()));
  if (r != BROTLI_DECODER_RESULT_SUCCESS || out_size != entry.size) return std::nullopt;
  return out;
}

std::string content_type(std::string_view key, std::string_view bytes) {
  auto ends = [&](std::string_view ext) {
    return key.size() >= ext.size() && key.substr(key.size() - ext.size()) == ext;
  };
  if (ends(".html") || ends(".htm")) return "text/html";
  if (ends(".css")) return "text/css";
  if (ends(".js") || ends(".mjs")) return "text/javascript";
  if (ends(".json")) return "application/json";
  if (ends(".png")) return "image/png";
  if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
  if (ends(".svg")) return "image/svg+xml";
  if (ends(".ico")) return "image/x-icon";
  if (ends(".ttf")) return "font/ttf";
  if (ends(".woff2")) return "font/woff2";
  if (ends(".woff")) return "font/woff";
  auto starts = [&](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
  if (starts("\x89PNG\r\n\x1a\n")) return "image/png";
  if (starts("\xff\xd8\xff")) return "image/jpeg";
  // The explicit length matters: the pattern begins with a zero byte, so a plain literal would
  // become an empty view, which matches any content.
  if (starts(std::string_view("\x00\x01\x00\x00", 4))) return "font/ttf";
  if (starts("<!doctype html") || starts("<!DOCTYPE html") || starts("<html")) return "text/html";
  return "application/octet-stream";
}

std::optional<Response> serve(const EmbeddedAssets& assets, std::string_view request_path) {
  const Entry* e = lookup(assets, request_path);
  if (!e) return std::nullopt;
  auto body = decompress(*e);
  if (!body) return std::nullopt;
  Response r;
  r.key = std::string(e->key);
  // Uses the key of the entry found, not the request path, so "/about" answered from "/about.html"
  // is typed by its extension. It must also read the body before the next line moves it away.
  r.content_type = content_type(e->key, *body);
  r.body = std::move(*body);
  return r;
}

}  // namespace vantorell::assets
