// Reading a shell operation's named arguments, with the failure texts the page
// receives when one is missing or of the wrong kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/shell.h"

namespace vantorell::shell {

class CallArgs {
 public:
  explicit CallArgs(const CommandCall& call) : args_(call.args), name_(call.name) {}

  std::string string(const char* key);
  std::optional<std::string> optional_string(const char* key);
  bool boolean(const char* key);
  // A finite number inside the 32-bit range, rounded to the nearest integer.
  int integer(const char* key);
  uint64_t callback_id(const char* key);

  // The first failure met, if any; later reads then return defaults.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  const Json* find(const char* key);
  void fail(const char* key, const char* expected, const Json* got);
  const Json& args_;
  std::string name_;
  std::optional<std::string> failure_;
};

}  // namespace vantorell::shell
