// Serving throughput of the embedded page: decompressing the largest asset
// (and every asset once) the way the application scheme does for a request.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "assets/assets.h"

int main(int argc, char** argv) {
  using clock = std::chrono::steady_clock;
  // The floor of 1 keeps the divisions by rounds defined: atoi gives 0 for text that is not a
  // number.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const auto assets = vantorell::assets::embedded();
  const vantorell::assets::Entry* largest = nullptr;
  size_t total = 0, total_compressed = 0;
  for (const auto& e : assets.entries) {
    total += e.size;
    total_compressed += e.compressed_size;
    // Strict comparison, so of several entries with the greatest size the first in table order is
    // kept. The pointer stays null only when the table is empty.
    if (!largest || e.size > largest->size) largest = &e;
  }
  if (!largest) {
    std::printf("no assets\n");
    return 1;
  }
  std::printf("assets: %zu entries, %.2f MB stored for %.2f MB of files\n", assets.entries.size(),
              total_compressed / 1e6, total / 1e6);

  const std::string path(largest->key);
  auto start = clock::now();
  for (int i = 0; i < rounds; ++i) {
    auto r = vantorell::assets::serve(assets, path);
    // The lookup falls back to /index.html, so a body of another size means that a different file
    // was served and the timing would be worthless.
    if (!r || r->body.size() != largest->size) return 1;
  }
  double s = std::chrono::duration<double>(clock::now() - start).count();
  std::printf("largest asset %s: %.2f MB (%.2f MB stored), %.2f ms per request, %.1f MB/s decompressed\n",
              path.c_str(), largest->size / 1e6, largest->compressed_size / 1e6, s * 1e3 / rounds,
              largest->size * rounds / 1e6 / s);

  start = clock::now();
  for (int i = 0; i < rounds; ++i) {
    // Calls decompress directly, so path lookup, content type and building the response are left
    // out of this figure, unlike the one above.
    for (const auto& e : assets.entries) {
      if (!vantorell::assets::decompress(e)) return 1;
    }
  }
  s = std::chrono::duration<double>(clock::now() - start).count();
  std::printf("whole page: %.2f ms per full load, %.1f MB/s decompressed\n", s * 1e3 / rounds,
              total * rounds / 1e6 / s);
  return 0;
}
