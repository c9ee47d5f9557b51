// Arrays with the bounds they are declared with (1..45000, -1000..1000); an index outside is a fault
// and throws, so it is found and fixed instead of silently reading a neighbour.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

template <typename T, int64_t Lo, int64_t Hi>
class RangeArray {
    static_assert(Hi >= Lo, "empty range");

public:
    static constexpr int64_t low = Lo;
    static constexpr int64_t high = Hi;
    static constexpr int64_t count = Hi - Lo + 1;

    RangeArray() : data_(size_t(count)) {}
    explicit RangeArray(const T& fill) : data_(size_t(count), Slot_Type{fill}) {}

    T& operator[](int64_t i) { return Ptr()[Slot(i)]; }
    const T& operator[](int64_t i) const { return Ptr()[Slot(i)]; }

    static constexpr bool Contains(int64_t i) { return i >= Lo && i <= Hi; }
    void Fill(const T& v) { std::fill(begin(), end(), v); }

    T* begin() { return Ptr(); }
    T* end() { return Ptr() + data_.size(); }
    const T* begin() const { return Ptr(); }
    const T* end() const { return Ptr() + data_.size(); }

private:
    // std::vector<bool> packs bits and hands out no bool&; a bool is kept in a one-member struct instead.
    struct Bool_Slot {
        bool value;
    };
    using Slot_Type = std::conditional_t<std::is_same_v<T, bool>, Bool_Slot, T>;
    T* Ptr() { return reinterpret_cast<T*>(data_.data()); }
    const T* Ptr() const { return reinterpret_cast<const T*>(data_.data()); }

    // The test stays small enough to be inlined into every access; the message is made out of line.
    static size_t Slot(int64_t i) {
        if (i < Lo || i > Hi) [[unlikely]]
            Out_of_Range(i);
        return size_t(i - Lo);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void Out_of_Range(int64_t i) {
        throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Lo) + ".." +
                                std::to_string(Hi));
    }
    std::vector<Slot_Type> data_;
};
