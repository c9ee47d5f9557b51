/*
 * Supplies the tests, the running index and the log that the generators build on. A generator
 * checks a candidate with the validity, roll-on or spread tests, passes it to mData_Appender::Add,
 * and may take it back with Undo_Last or record it in the log. Appender and log both work on the
 * global list mData_ary, so an index is meaningful only for the list as it stands at that moment.
 */
#include "model/generators_common.h"

#include "core/constvar.h"
#include "model/electrode_positions.h"
#include "model/geofactor.h"
#include "model/mdata.h"
#include "core/tools_number.h"

Generators_Log Form_Test_Memo3;

void Generators_Log_Add(const std::string& line) { Form_Test_Memo3.Add(line); }

void Generators_Log::Add(const std::string& line) {
    // The text's index is its position before the push below, so the entry must be made first.
    entries_.push_back({nullptr, int32_t(texts_.size()), 0, 0, 0, 0, 0});
    texts_.push_back(line);
}

void Generators_Log::Add_Point(const char* array, int32_t i) {
    const mData_type& d = mData_ary[i];
    // The numbers are copied, so the line survives later changes to the list. Of array only the
    // pointer is kept: pass a string literal or something that lives as long as the log.
    entries_.push_back({array, i, d.A, d.B, d.M, d.N, d.K_m});
}

void Generators_Log::clear() {
    // Text entries point into texts_ by index, so both are emptied together.
    entries_.clear();
    texts_.clear();
}

std::string Generators_Log::Line(size_t k) const {
    // An index past the end throws std::out_of_range.
    const Entry& e = entries_.at(k);
    if (!e.array) return texts_[size_t(e.i)];
    return std::string(e.array) + " " + Int_to_String(e.i, 5) + ":  A=" + Int_to_String(e.A, 4) + "  B=" +
           Int_to_String(e.B, 4) + "  M=" + Int_to_String(e.M, 4) + "  N=" + Int_to_String(e.N, 4) +
           "  K=" + Real_to_String_Blank(e.K, 10, 2);
}

// For a=2, n=3: P gives 6, D 10, I 8 and S 14.
int64_t Electrodes_Span(char letter, int64_t a, int64_t n) {
    switch (letter) {
        case 'P':
        case '2': return a * n;
        case 'D':
        case 'M':
        case 'R': return a * (n + 2);
        case 'I': return a * (n + 1);
        case 'S':
        case 'U':
        case 'W': return a * (2 * n + 1);
        default: return 0;
    }
}

bool Electrodes_Config_Valid(int32_t E1, int32_t E2, int32_t E3, int32_t count, int32_t last, int32_t first,
                             int32_t E4) {
    auto in = [first, last](int32_t e) { return e >= first && e <= last; };
    // count selects which arguments are tested; the others may hold anything, and callers pass 0
    // for them. Note that 1 looks at E2 alone and 20 at E2 and E3.
    switch (count) {
        case 1: return in(E2);
        case 2: return in(E1) && in(E2) && E1 != E2;
        case 3: return in(E1) && in(E2) && in(E3) && E1 != E2 && E1 != E3 && E2 != E3;
        case 4:
            return in(E1) && in(E2) && in(E3) && in(E4) && E1 != E2 && E1 != E3 && E1 != E4 && E2 != E3 &&
                   E2 != E4 && E3 != E4;
        case 20: return in(E2) && in(E3) && E2 != E3;
        default: return false;
    }
}

bool Electrodes_RollOn_Accept(int32_t A, int32_t M, int32_t N, int32_t B) {
    if (!electrode_rollon) return true;
    const int32_t R = Electrode_num_1stRollOn;
    return A >= R || M >= R || N >= R || B >= R;
}

bool Electrodes_SpreadType_Accept(char letter, int32_t rule, int32_t a_first, int64_t lastSpan, int32_t n_last,
                                  int32_t n, int32_t n_first, int32_t a) {
    const int64_t span = Electrodes_Span(letter, a, n);
    if (rule == -1) return span > lastSpan;
    int64_t G = 0, H = INT64_MAX;
    bool earlier = false;
    // Compares with the spans of all smaller spacings and all factors, whether or not they were
    // generated. Letter D, factors 1..3, a=3, n=1: the span is 9, the earlier ones are 3, 4, 5, 6,
    // 8, 10, so the nearest is 1 away; rule 1 accepts it, rule 2 does not.
    for (int32_t a2 = a_first; a2 <= a - 1; ++a2)
        for (int32_t n2 = n_first; n2 <= n_last; ++n2) {
            const int64_t s2 = Electrodes_Span(letter, a2, n2);
            G = earlier ? std::max(G, s2) : s2;
            H = std::min(H, span > s2 ? span - s2 : s2 - span);
            earlier = true;
        }
    if (!earlier) return span > 0;
    return span > G || H >= rule;
}

bool mData_Electrodes_usable(int32_t entry) {
    const mData_type& d = mData_ary[entry];
    const std::pair<Electrode_Role, int32_t> roles[4] = {
        {Electrode_Role::A, d.A}, {Electrode_Role::B, d.B}, {Electrode_Role::M, d.M}, {Electrode_Role::N, d.N}};
    for (const auto& [role, n] : roles) {
        if (n == MissingValue_int) {
            // The table must not be indexed with the missing value, so this test comes first, and
            // Contains guards the lookup below.
            if (!Electrode_Remote_of(role).used) return false;
        } else if (!Electrode_Position_Table::Contains(n) || !Electrode_Positions[n].used) {
            return false;
        }
    }
    return true;
}

void Electrode_Remote_Numbers_Reset() {
    Electrode_Remote_A_num = Electrode_Remote_B_num = Electrode_Remote_M_num = Electrode_Remote_N_num =
        MissingValue_int;
}

void mData_Appender::Add(int32_t A, int32_t B, int32_t M, int32_t N) {
    if (full_) return;
    max_before_ = mData_ary_max;
    mData_ary_set_ABMN(A, B, M, N, i_ + 1);
    // The append routine is called even past the capacity, so that it can report it. i_ then stays
    // on the last stored point.
    if (i_ + 1 > mData_ary_maxTotal) {
        full_ = true;
        return;
    }
    ++i_;
}

void mData_Appender::Undo_Last() {
    if (full_) return;
    --i_;
    // Only one earlier maximum is kept, so a single Undo_Last may follow each Add.
    mData_ary_max = max_before_;
}
