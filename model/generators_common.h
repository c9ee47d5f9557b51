// What the profile generators share: spans of a configuration, validity and roll-on tests, the
// spread-type rule, the usability of a list entry, the appender with its running index, and the
// generator log that the developer window shows.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Span in electrode steps: "P"/"2" a*n, "D"/"M"/"R" a*(n+2), "I" a*(n+1), "S"/"U"/"W" a*(2n+1), else 0.
int64_t Electrodes_Span(char letter, int64_t a, int64_t n);
bool Electrodes_Config_Valid(int32_t E1, int32_t E2, int32_t E3, int32_t count, int32_t last, int32_t first,
                             int32_t E4);
bool Electrodes_RollOn_Accept(int32_t A, int32_t M, int32_t N, int32_t B);
bool Electrodes_SpreadType_Accept(char letter, int32_t rule, int32_t a_first, int64_t lastSpan, int32_t n_last,
                                  int32_t n, int32_t n_first, int32_t a);
bool mData_Electrodes_usable(int32_t entry);
void Electrode_Remote_Numbers_Reset();

// The developer window's Memo3: one line per point the gradient generators keep, and the lines of the
// depth reduction. A point is kept as its numbers and turns into text only when the line is read, so a
// list of 45000 points formats nothing while it is built. Like the memo, it keeps every line.
class Generators_Log {
public:
    void Add(const std::string& line);
    // "FRG    12:  A=   1  B=   4  M=   2  N=   3  K=     94.25" for point i of the list.
    void Add_Point(const char* array, int32_t i);
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();
    std::string Line(size_t k) const;  // 0-based

private:
    struct Entry {
        const char* array;  // nullptr: a text line, texts_[i]
        int32_t i, A, B, M, N;
        float K;
    };
    // The log grows by a whole list with every build: in blocks, so a longer log is never copied.
    std::deque<Entry> entries_;
    std::vector<std::string> texts_;
};
extern Generators_Log Form_Test_Memo3;
void Generators_Log_Add(const std::string& line);

// Appends points start, start+1, ... through mData_ary_set_ABMN. Past the list's capacity the append
// routine says so once; later candidates are not computed at all.
class mData_Appender {
public:
    explicit mData_Appender(int32_t start) : i_(start - 1) {}
    void Add(int32_t A, int32_t B, int32_t M, int32_t N);
    // Takes the last added point back, so the next candidate takes its place.
    void Undo_Last();
    int32_t Index() const { return i_; }
    bool Full() const { return full_; }

private:
    int32_t i_;
    int32_t max_before_ = 0;
    bool full_ = false;
};
