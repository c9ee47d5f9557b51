// Arrays with the bounds they are declared with (1..45000, -1000..1000); an index outside is a fault
// and throws, so it is found and fixed instead of silently reading a neighbour.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

template <typename T, int64_t Lo, int64_t Hi>
class RangeArray {
    static_assert(Hi >= Lo, "empty range");

public:
    static constexpr int64_t low = Lo;
    static constexpr int64_t high = Hi;
    static constexpr int64_t count = Hi - Lo + 1;

    RangeArray() : data_(size_t(count)) {}
    explicit RangeArray(const T& fill) : data_(size_t(count), fill) {}

    T& operator[](int64_t i) { return data_[Slot(i)]; }
    const T& operator[](int64_t i) const { return data_[Slot(i)]; }

    static constexpr bool Contains(int64_t i) { return i >= Lo && i <= Hi; }
    void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

    T* begin() { return data_.data(); }
    T* end() { return data_.data() + data_.size(); }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + data_.size(); }

private:
    static size_t Slot(int64_t i) {
        if (i < Lo || i > Hi) {
            throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Lo) +
                                    ".." + std::to_string(Hi));
        }
        return size_t(i - Lo);
    }
    std::vector<T> data_;
};
