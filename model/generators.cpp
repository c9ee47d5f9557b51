/*
 * Turns ranges of electrode spacings and factors into lists of four-electrode configurations.
 * Electrodes_Generate_Profile picks a generator by type number; the generator slides a pattern
 * along the line one electrode at a time, drops candidates that fail the validity test and hands
 * the rest to an mData_Appender, whose full flag ends the loops. The line's limits and the roll-on
 * electrode are globals read while the loops run, so they must not change before the generator
 * returns. Positions are computed in 64 bits so that sums near the int limit do not wrap.
 */
#include "model/generators.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "model/geofactor.h"
#include "model/generators_common.h"
#include "model/generators_gradient.h"
#include "model/mdata.h"

namespace {

constexpr int32_t kRemote = MissingValue_int;

int32_t First() { return Electrode_num_1st; }
int32_t Last() { return Electrode_num_last; }

bool Valid4(int64_t A, int64_t B, int64_t M, int64_t N) {
    // Numbers past the int range can never be in [first, last]; keep the test in 32 bits only when safe.
    if (std::min({A, B, M, N}) < INT32_MIN || std::max({A, B, M, N}) > INT32_MAX) return false;
    // The limits go in as last, then first, and the fourth electrode comes after them. All are
    // int32_t, so swapped arguments would compile without a word.
    return Electrodes_Config_Valid(int32_t(A), int32_t(B), int32_t(M), 4, Last(), First(), int32_t(N));
}

// Start of the position loop: first, or with roll-on the first position whose span reaches R.
int64_t Roll_Start(int64_t span) {
    // With roll-on at electrode 25 and a span of 9 the loop starts at 16, where the outermost
    // electrode is exactly 25. A start that would fall before the line is raised to its first
    // electrode.
    return electrode_rollon ? std::max<int64_t>(First(), int64_t(Electrode_num_1stRollOn) - span) : First();
}

// The scheme dipole-dipole (letter D, outermost M) and Schlumberger (letter U, outermost B) share.
void Levels_Dipoles(int32_t start, char letter, int32_t level_1st, int32_t level_last, int32_t n_1st, int32_t n_last,
                    int32_t rule) {
    mData_Appender out(start);
    const int64_t first = First(), last = Last();
    // Span of the last valid configuration. It carries over from one spacing to the next and is
    // what rule -1 compares with.
    int64_t lastSpan = 0;
    int32_t a = level_1st, n_start = n_1st;
    do {
        // A factor above the last one is never generated, even when the search ran past it.
        for (int32_t n = n_start; n <= n_last && !out.Full(); ++n) {
            int64_t f = Roll_Start(Electrodes_Span(letter, a, n));
            int64_t outer;
            // outer is only known inside the body, so the loop goes one position past the end of
            // the line; Valid4 rejects that one and the condition then stops the loop.
            do {
                int64_t A = f, B, M, N;
                // With f=1, a=1, n=2 the letter D gives A=1 B=2 N=4 M=5 (span 4), and U gives A=1
                // M=3 N=4 B=6 (span 5).
                if (letter == 'D') {
                    B = f + a;
                    N = f + a + int64_t(n) * a;
                    M = f + 2 * int64_t(a) + int64_t(n) * a;
                    outer = M;
                } else {
                    M = f + int64_t(n) * a;
                    N = M + a;
                    B = f + (2 * int64_t(n) + 1) * a;
                    outer = B;
                }
                if (Valid4(A, B, M, N)) {
                    out.Add(int32_t(A), int32_t(B), int32_t(M), int32_t(N));
                    lastSpan = Electrodes_Span(letter, a, n);
                }
                ++f;
            } while (outer <= last && !out.Full());
        }
        // For the next spacing, leading factors whose span the rule does not accept are skipped.
        // Letter D, rule -1, factors 1..6 on a long line: a=1 ends with span 8, a=2 gives 6, 8,
        // 10, so it starts at n=3. The search also stops at a span too long for the line, where
        // Valid4 then rejects the candidates.
        ++a;
        int32_t n = n_1st;
        while (n <= n_last && Electrodes_Span(letter, a, n) + first <= last &&
               !Electrodes_SpreadType_Accept(letter, rule, level_1st, lastSpan, n_last, n, n_1st, a))
            ++n;
        n_start = n;
    } while (a <= level_last && !out.Full());
}

}  // namespace

void Electrodes_Wenner(int32_t start, int32_t level_1st, int32_t level_last) {
    mData_Appender out(start);
    int32_t a = level_1st;
    do {
        // The three equal steps make the span 3a: a=2 from electrode 1 gives A=1 M=3 N=5 B=7.
        int64_t f = Roll_Start(3 * int64_t(a));
        int64_t B;
        do {
            const int64_t A = f, M = f + a, N = f + 2 * int64_t(a);
            B = f + 3 * int64_t(a);
            if (Valid4(A, B, M, N)) out.Add(int32_t(A), int32_t(B), int32_t(M), int32_t(N));
            ++f;
        } while (B <= Last() && !out.Full());
        ++a;
    } while (a <= level_last && !out.Full());
}

void Electrodes_DipoleDipole(int32_t start, int32_t level_1st, int32_t level_last, int32_t n_1st, int32_t n_last,
                             int32_t rule) {
    Levels_Dipoles(start, 'D', level_1st, level_last, n_1st, n_last, rule);
}

void Electrodes_Schlumberger(int32_t start, int32_t level_1st, int32_t level_last, int32_t n_1st, int32_t n_last,
                             int32_t rule) {
    Levels_Dipoles(start, 'U', level_1st, level_last, n_1st, n_last, rule);
}

void Electrodes_PoleDipole(int32_t start, int32_t level_1st, int32_t level_last, int32_t n_1st, int32_t n_last) {
    mData_Appender out(start);
    const int64_t first = First(), last = Last();
    int64_t lastSpan = 0;
    int32_t a = level_1st, n_start = n_1st;
    do {
        for (int32_t n = n_start; n <= n_last && !out.Full(); ++n) {
            int64_t f = Roll_Start(Electrodes_Span('I', a, n));
            int64_t N;
            do {
                const int64_t A = f, M = f + int64_t(n) * a;
                N = f + (int64_t(n) + 1) * a;
                // N is the outermost electrode, so this test comes before the narrowing casts. B
                // is remote and takes no part in the validity test, hence count 3.
                if (N <= INT32_MAX &&
                    Electrodes_Config_Valid(int32_t(A), int32_t(M), int32_t(N), 3, int32_t(last), int32_t(first), 0)) {
                    out.Add(int32_t(A), kRemote, int32_t(M), int32_t(N));
                    lastSpan = Electrodes_Span('I', a, n);
                }
                ++f;
            } while (N <= last && !out.Full());
        }
        ++a;
        // Only spans longer than the last valid one are wanted, as with rule -1 above. With
        // factors 1..4, a=1 ends at span 5; a=2 gives 4, then 6, so it starts at n=2.
        int32_t n = n_1st;
        while (n <= n_last && Electrodes_Span('I', a, n) + first <= last && Electrodes_Span('I', a, n) <= lastSpan) ++n;
        n_start = n;
    } while (a <= level_last && !out.Full());
}

namespace {

// Pole-pole (A, M) and gradient (M, N): one electrode pair a steps apart, moved along the line.
template <typename Append>
void Pair_Levels(int32_t level_1st, int32_t level_last, const mData_Appender& out, Append append) {
    int64_t a = level_1st;
    // Unlike Roll_Start, the roll-on start is not raised to the line's first electrode. Positions
    // before the line fail the validity test below and f simply moves on.
    auto start_of = [](int64_t lv) { return electrode_rollon ? int64_t(Electrode_num_1stRollOn) - lv : int64_t(First()); };
    int64_t f = start_of(a);
    while (!out.Full()) {
        const int64_t e2 = f + a;
        if (e2 <= INT32_MAX && Electrodes_Config_Valid(int32_t(f), int32_t(e2), 0, 2, Last(), First(), 0))
            append(int32_t(f), int32_t(e2));
        // The pair has reached past the end of the line: go to the next spacing and return to that
        // spacing's own start, which depends on a with roll-on.
        if (f + a > Last()) {
            if (++a > level_last) break;
            f = start_of(a);
        } else {
            ++f;
        }
    }
}

}  // namespace

void Electrodes_PolePole(int32_t start, int32_t level_1st, int32_t level_last) {
    mData_Appender out(start);
    Pair_Levels(level_1st, level_last, out, [&out](int32_t A, int32_t M) { out.Add(A, kRemote, M, kRemote); });
}

void Electrodes_Gradient(int32_t start, int32_t level_1st, int32_t level_last) {
    mData_Appender out(start);
    Pair_Levels(level_1st, level_last, out, [&out](int32_t M, int32_t N) { out.Add(kRemote, kRemote, M, N); });
}

void Electrodes_SelfPotential(int32_t first, int32_t last, int32_t reference) {
    mData_Appender out(1);
    for (int64_t M = first; M <= last && !out.Full(); ++M) {
        // With reference 0 the last M would need N = last + 1, which is rejected below, so
        // electrodes 1..10 give 9 points.
        const int64_t N = reference < 0 ? int64_t(kRemote) : reference > 0 ? int64_t(reference) : M + 1;
        const bool m_ok = M >= first && M <= last;
        // The remote number is accepted before the range test, as it is no position on the line. N
        // != M leaves out the reference electrode itself.
        const bool n_ok = N == kRemote || (N >= first && N <= last && N != M);
        if (m_ok && n_ok) out.Add(kRemote, kRemote, int32_t(M), int32_t(N));
    }
}

void Electrodes_Sounding(int32_t first, int32_t last, int32_t level_1st, int32_t level_last, int32_t n_1st,
                         int32_t n_last) {
    mData_Appender out(1);
    const double c = (double(first) + double(last)) / 2;
    int64_t M, r;
    // The middle of the line is either an electrode or halfway between two. Electrodes 1..9 give
    // c=5 and start with M=4, N=6 (r=2); electrodes 1..8 give c=4.5 and start with M=4, N=5 (r=1).
    if (c - std::floor(c) < 0.1) {
        M = int64_t(c) - 1;
        r = 2;
    } else {
        M = int64_t(std::floor(c));
        r = 1;
    }
    while (!out.Full()) {
        // k is the distance A-M and equally N-B in electrode steps, so the configuration stays
        // symmetric about the middle.
        int64_t k = n_1st;
        int64_t A = M - k, N = M + r, B = N + k;
        if (r < level_1st || r > level_last || r * n_last < k) break;
        do {
            // The factor limit applies to k/r: with r=2 and n_last=3, k may go up to 6. Larger k
            // still runs to the end of the line but adds nothing.
            if (Valid4(A, B, M, N) && k <= r * n_last) out.Add(int32_t(A), int32_t(B), int32_t(M), int32_t(N));
            ++k;
            --A;
            ++B;
        } while (A >= first && B <= last && !out.Full());
        // Moving M out by one and widening r by two moves N out by one as well, which keeps the
        // middle in place: 4-5 becomes 3-6.
        --M;
        r += 2;
    }
}

namespace {

// One half of a combined type: the append computes the geometry of that half's type.
template <typename Run>
void Half(int32_t type, Run run) {
    // The type is a global, so the combined number is put back once the half has run; code that
    // reads it afterwards sees 101 or 102 again.
    const int32_t combined = Electrode_MeasurementType;
    Electrode_MeasurementType = type;
    run();
    Electrode_MeasurementType = combined;
}

}  // namespace

bool Electrodes_Generate_Profile() {
    // The scope needs its name: it then lives until the return and spans both halves of a combined
    // type, while an unnamed temporary would end on this line.
    mData_List_Build_Scope scope;
    const int32_t type = Electrode_MeasurementType;
    const int32_t L1 = Electrode_Level_1st, L2 = Electrode_Level_last;
    const int32_t n1 = Electrode_DipoleFactor_1st, n2 = Electrode_DipoleFactor_last;
    const int32_t rule = Electrode_DipDip_SpreadType;
    switch (type) {
        case 0: Electrodes_Wenner(1, L1, L2); break;
        case 1: Electrodes_DipoleDipole(1, L1, L2, n1, n2, rule); break;
        case 7: Electrodes_DipoleDipole(1, L1, L2, 1, 1, rule); break;
        case 2: Electrodes_Schlumberger(1, L1, L2, n1, n2, rule); break;
        case 4: Electrodes_PoleDipole(1, L1, L2, n1, n2); break;
        case 8: Electrodes_PoleDipole(1, L1, L2, 1, 1); break;
        case 3: Electrodes_PolePole(1, L1, L2); break;
        case 30: Electrodes_Gradient(1, L1, L2); break;
        case 91: Electrodes_SelfPotential(Electrode_num_1st, Electrode_num_last, -1); break;
        case 92: Electrodes_SelfPotential(Electrode_num_1st, Electrode_num_last, Electrode_SP_type); break;
        case 5: Electrodes_Sounding(Electrode_num_1st, Electrode_num_last, L1, L2, n1, n2); break;
        case 9: Electrodes_MGA_Type9(1); break;
        case 10: Electrodes_FRG_Type10(1); break;
        case 101:
            Half(0, [&] { Electrodes_Wenner(1, L1, L2); });
            // mData_ary_max is read when this half runs, after the Wenner half has filled the
            // list. Taken any earlier, the index would overwrite that half's points.
            Half(1, [&] { Electrodes_DipoleDipole(mData_ary_max + 1, L1, L2, n1, n2, rule); });
            break;
        case 102:
            Half(0, [&] { Electrodes_Wenner(1, L1, L2); });
            Half(2, [&] {
                // This half has its own level limits; the factors and the spread rule are the ones
                // the other types use.
                Electrodes_Schlumberger(mData_ary_max + 1, Electrode_Level102_1st, Electrode_Level102_last, n1, n2,
                                        rule);
            });
            break;
        // Nothing has been appended on this path, so the caller can tell a type without a
        // generator from one that gave no points.
        default: return false;
    }
    return true;
}
