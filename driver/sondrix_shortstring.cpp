/*
 * Converts between UTF-8 strings and length-prefixed Windows-1252 buffers.
 */
#include "driver/sondrix_shortstring.h"

#include <algorithm>
#include <cstring>

#include "platform/text_codec.h"

namespace sondrix {

void ShortString_Put(uint8_t* buffer, const std::string& utf8, int maxLen) {
    if (!buffer) return;
    // Converting before the cut makes maxLen count characters and splits none. The buffer needs n
    // + 1 bytes; no terminating zero is written.
    const std::string bytes = platform::Utf8_to_Cp1252(utf8);
    const size_t n = std::min<size_t>(bytes.size(), size_t(std::clamp(maxLen, 0, 255)));
    buffer[0] = uint8_t(n);
    std::memcpy(buffer + 1, bytes.data(), n);
}

std::string ShortString_Get(const uint8_t* buffer) {
    if (!buffer) return {};
    return platform::Cp1252_to_Utf8(std::string(reinterpret_cast<const char*>(buffer + 1), buffer[0]));
}

}  // namespace sondrix
