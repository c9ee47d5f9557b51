/*
 * Converts text between UTF-8 and the length-prefixed Windows-1252 buffers passed to the driver
 * library.
 */
#include "measure/adevice_library.h"

#include <algorithm>

#include "platform/text_codec.h"

namespace adevice_library {

Short_Text::Short_Text(const std::string& utf8) {
    const std::string cp = platform::Utf8_to_Cp1252(utf8);
    // Longer text is cut: the length byte holds at most 255.
    const size_t n = std::min<size_t>(cp.size(), 255);
    bytes[0] = uint8_t(n);
    std::copy_n(cp.begin(), n, bytes + 1);
}

std::string Short_Text::Text() const {
    return platform::Cp1252_to_Utf8(std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]));
}

}  // namespace adevice_library
