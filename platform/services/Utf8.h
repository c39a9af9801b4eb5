#pragma once
// Strict UTF-8 (RFC 3629) for text that comes from outside: typed, pasted or set by code.
//
// Overlong forms, surrogates, values past U+10FFFF, stray continuation bytes and truncated
// sequences are invalid; each maximal invalid part reads as one U+FFFD, the way Unicode
// recommends, so a bad byte never swallows the valid characters after it.
#include <cstddef>
#include <string>
#include <string_view>

namespace swish {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at byte `pos` (which must be inside `text`); moves `pos` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Appends `codePoint` encoded; values that UTF-8 cannot hold append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

std::size_t CodePointCount(std::string_view text);

// Where the code point that ends at byte `end` starts, in valid UTF-8; in other bytes it goes
// back at most three bytes, so it stays cheap. 0 when `end` is 0.
std::size_t LastCodePointStart(std::string_view text, std::size_t end);

// Drops the last whole code point of valid UTF-8 text; false when the text is empty.
bool RemoveLastCodePoint(std::string& text);

// C0 and C1 control characters and DEL: never shown, never kept in an edited text.
inline bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace swish
