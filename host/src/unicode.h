// Small text helpers over UTF-8 strings.
#pragma once

#include <string_view>

namespace vantorell::unicode {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// The Unicode White_Space property.
bool is_white_space(char32_t c);

// `text` without White_Space characters at either end. `text` must be valid UTF-8.
std::string_view trim_white_space(std::string_view text);

// `text` with ASCII A-Z lower-cased (other bytes kept) equals `lower`, a word of
// lower-case ASCII.
bool ascii_lower_equals(std::string_view text, std::string_view lower);

}  // namespace vantorell::unicode
