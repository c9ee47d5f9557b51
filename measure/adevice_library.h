// The seam between the driver wrapper and the library: every export call of the wrapper goes through
// Device_Call, which counts it and tells the observer; and the short-text buffers of the boundary.
// Only the wrapper's own sources include this header (and with it the library's interface).
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "driver/sondrix.h"
#include "measure/adevice_seam.h"

namespace adevice_library {

template <class F, class... Args>
decltype(auto) Device_Call(const char* name, F&& export_fn, Args&&... args) {
    ++aDevice_Library_Calls;
    aDevice_Library_Observer* observer = aDevice_Library_Observer_Current();
    if (observer) observer->Before(name);
    if constexpr (std::is_void_v<std::invoke_result_t<F, Args...>>) {
        std::forward<F>(export_fn)(std::forward<Args>(args)...);
        if (observer) observer->After(name);
    } else {
        auto result = std::forward<F>(export_fn)(std::forward<Args>(args)...);
        if (observer) observer->After(name);
        return result;
    }
}

// A 256-byte buffer: a length byte, then up to 255 Windows-1252 characters.
struct Short_Text {
    Sondrix_ShortString bytes{};
    Short_Text() = default;
    explicit Short_Text(const std::string& utf8);
    std::string Text() const;  // as UTF-8
    uint8_t* data() { return bytes; }
};

}  // namespace adevice_library

#define DEVICE_CALL(fn, ...) ::adevice_library::Device_Call(#fn, fn __VA_OPT__(, ) __VA_ARGS__)
