/*
 * Reads typed arguments out of a call's JSON. Each getter looks its key up through find and
 * reports a problem through fail, which keeps the first message; after that find returns null and
 * the getters give defaults. An operation can therefore read several arguments in a row and test
 * failure() once, before it uses them.
 */
#include "shell/call_args.h"

#include <cmath>
#include <limits>

namespace vantorell::shell {

const Json* CallArgs::find(const char* key) {
  if (failure_ || !args_.is_object()) return nullptr;
  auto it = args_.find(key);
  return it == args_.end() ? nullptr : &*it;
}

void CallArgs::fail(const char* key, const char* expected, const Json* got) {
  if (failure_) return;
  if (got == nullptr) {
    failure_ = "Command " + name_ + ": missing required argument " + key + ".";
  } else {
    failure_ = "Command " + name_ + ": argument " + key + " must be " + expected + ", not " + got->type_name() + ".";
  }
}

std::string CallArgs::string(const char* key) {
  const Json* v = find(key);
  if (v == nullptr || !v->is_string()) {
    fail(key, "a string", v);
    return {};
  }
  return v->get<std::string>();
}

std::optional<std::string> CallArgs::optional_string(const char* key) {
  const Json* v = find(key);
  // Absent and null both mean no value. A wrong kind returns nullopt too, so only failure() tells
  // them apart.
  if (v == nullptr || v->is_null()) return std::nullopt;
  if (!v->is_string()) {
    fail(key, "a string or null", v);
    return std::nullopt;
  }
  return v->get<std::string>();
}

bool CallArgs::boolean(const char* key) {
  const Json* v = find(key);
  if (v == nullptr || !v->is_boolean()) {
    fail(key, "a boolean", v);
    return false;
  }
  return v->get<bool>();
}

int CallArgs::integer(const char* key) {
  const Json* v = find(key);
  if (v == nullptr || !v->is_number()) {
    fail(key, "a number", v);
    return 0;
  }
  double d = v->get<double>();
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  // The range is tested before rounding, so the cast cannot overflow: 2147483647.4 is refused,
  // while 2.5 gives 3 and -2.5 gives -3.
  if (!std::isfinite(d) || d < lo || d > hi) {
    fail(key, "a number in the 32-bit range", v);
    return 0;
  }
  return static_cast<int>(std::lround(d));
}

uint64_t CallArgs::callback_id(const char* key) {
  const Json* v = find(key);
  // The JSON parser stores non-negative whole numbers as unsigned, so 7 passes while -7, 7.0 and 0
  // are refused.
  if (v == nullptr || !v->is_number_unsigned() || v->get<uint64_t>() == 0) {
    fail(key, "a callback id", v);
    return 0;
  }
  return v->get<uint64_t>();
}

}  // namespace vantorell::shell
