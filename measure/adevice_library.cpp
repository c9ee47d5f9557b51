#include "measure/adevice_library.h"

#include <algorithm>

#include "platform/text_codec.h"

int64_t aDevice_Library_Calls = 0;

namespace {
aDevice_Library_Observer* g_observer = nullptr;
}

void aDevice_Set_Library_Observer(aDevice_Library_Observer* observer) { g_observer = observer; }

namespace adevice_library {

aDevice_Library_Observer* Observer() { return g_observer; }

Short_Text::Short_Text(const std::string& utf8) {
    const std::string cp = platform::Utf8_to_Cp1252(utf8);
    const size_t n = std::min<size_t>(cp.size(), 255);
    bytes[0] = uint8_t(n);
    std::copy_n(cp.begin(), n, bytes + 1);
}

std::string Short_Text::Text() const {
    return platform::Cp1252_to_Utf8(std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]));
}

}  // namespace adevice_library
