#include "platform/vector_state.h"

namespace platform {

void Vector_Upper_State_Clear() {
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    // The instruction exists only with AVX; it leaves bits 0..127 of every register as they are, so no
    // value the compiler keeps there is touched.
    static const bool has_avx = __builtin_cpu_supports("avx");
    if (has_avx) __asm__ volatile("vzeroupper");
#endif
}

}  // namespace platform
