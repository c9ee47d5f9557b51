// Short strings at the library boundary: a length byte, then up to 255 Windows-1252 characters.
#pragma once
#include <cstdint>
#include <string>

namespace sondrix {

// UTF-8 text into the caller's buffer, cut to maxLen characters (at most 255).
void ShortString_Put(uint8_t* buffer, const std::string& utf8, int maxLen = 255);
std::string ShortString_Get(const uint8_t* buffer);  // as UTF-8; empty for a null pointer

}  // namespace sondrix
