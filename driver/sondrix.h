// The driver library's exported interface, as the program includes it. C linkage; integer = int32_t,
// Boolean = one-byte bool, real = float, a var parameter is a pointer, a short string is a pointer to a
// 256-byte buffer (a length byte, then up to 255 Windows-1252 characters).
#pragma once
#include <cstdint>

#define SONDRIX_API extern "C" __attribute__((visibility("default")))
