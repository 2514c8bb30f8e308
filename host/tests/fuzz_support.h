// Bounded random runs: a fixed seed (VANTORELL_FUZZ_SEED overrides it) and a
// time budget (VANTORELL_FUZZ_SECONDS, default 3 s per test).
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace vantorell::testing {

inline std::uint32_t fuzz_seed() {
  const char* s = std::getenv("VANTORELL_FUZZ_SEED");
  // The text is read as decimal, and text without a leading number gives seed 0 rather than the
  // default. The cast keeps the low 32 bits of a larger number.
  return s ? static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10)) : 20261216u;
}

class FuzzBudget {
 public:
  FuzzBudget() {
    const char* s = std::getenv("VANTORELL_FUZZ_SECONDS");
    const double seconds = s ? std::strtod(s, nullptr) : 3.0;
    end_ = std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
               std::chrono::duration<double>(seconds));
  }
  // Meant as a loop condition. The count goes up before the clock is read, so runs() counts calls
  // to this method, the one that returns false included.
  bool more() {
    ++runs_;
    return std::chrono::steady_clock::now() < end_;
  }
  long runs() const { return runs_; }

 private:
  std::chrono::steady_clock::time_point end_;
  long runs_ = 0;
};

// Random bytes, JSON-ish tokens and mutations of a seed text.
class Mutator {
 public:
  explicit Mutator(std::mt19937& rng) : rng_(rng) {}

  // Gives 0 to n - 1. The zero case avoids a division by zero and draws nothing from the
  // generator.
  std::size_t below(std::size_t n) { return n == 0 ? 0 : rng_() % n; }
  bool chance(unsigned percent) { return rng_() % 100 < percent; }

  std::string pick(std::initializer_list<const char*> list) {
    return *(list.begin() + below(list.size()));
  }

  // Makes one to four edits in place. Insert positions run to s.size() inclusive, so text can be
  // appended and an empty string can grow; overwrite and erase need a byte to work on.
  void mutate(std::string& s) {
    const int edits = 1 + static_cast<int>(below(4));
    for (int i = 0; i < edits; ++i) {
      switch (below(5)) {
        case 0:
          if (!s.empty()) s[below(s.size())] = static_cast<char>(rng_());
          break;
        case 1:
          s.insert(below(s.size() + 1), 1, static_cast<char>(rng_()));
          break;
        case 2:
          // erase stops at the end of the string, so a count of up to 3 is fine at the last byte.
          if (!s.empty()) s.erase(below(s.size()), 1 + below(3));
          break;
        case 3:
          s.insert(below(s.size() + 1),
                   pick({"\"", "{", "}", "[", "]", ",", ":", "null", "\\u0000", "\xEF\xBB\xBF",
                         "\xC3\xA9", "\xED\xA0\x80", " ", "\t"}));
          break;
        default:
          s.resize(below(s.size() + 1));
          break;
      }
    }
  }

 private:
  std::mt19937& rng_;
};

}  // namespace vantorell::testing
