/*
 * Builds gradient arrays, in which potential dipoles M-N of length a are moved within or beside a
 * current pair A-B. The two entry points for types 9 and 10 translate the global and developer
 * settings into arguments for one of two generators. Both append through an mData_Appender and
 * write each point they keep to Form_Test_Memo3; the FRG one also takes a point back when its K is
 * too large.
 */
#include "model/generators_gradient.h"

#include <cmath>
#include <limits>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "model/generators_common.h"
#include "model/mdata.h"

namespace {

bool In(int64_t e) { return e >= Electrode_num_1st && e <= Electrode_num_last; }

// Appends a multiple-gradient configuration when it is valid and passes roll-on, and logs it.
void MGA_Add(mData_Appender& out, int64_t A, int64_t B, int64_t M, int64_t N) {
    // The 64-bit range test comes first, so the casts below cannot lose anything.
    if (!In(A) || !In(B) || !In(M) || !In(N)) return;
    if (!Electrodes_Config_Valid(int32_t(A), int32_t(B), int32_t(M), 4, Electrode_num_last, Electrode_num_1st,
                                 int32_t(N)) ||
        !Electrodes_RollOn_Accept(int32_t(A), int32_t(M), int32_t(N), int32_t(B)))
        return;
    out.Add(int32_t(A), int32_t(B), int32_t(M), int32_t(N));
    // When the list is full, Index still names the previous point, which would be logged twice.
    if (!out.Full()) Form_Test_Memo3.Add_Point("MGA", out.Index());
}

}  // namespace

void FRG_Electrodes_multiple_gradient_array_FRG(int32_t start, int32_t first, int32_t last, int32_t a_first, bool right,
                                                bool inside, bool left, bool stepA, double KMax, int32_t s,
                                                int32_t n_last, int32_t n_first, int32_t a_last) {
    mData_Appender out(start);
    const int64_t sA = std::max(1, s);  // a step below 1 would never end
    for (int64_t n = n_first; n <= n_last && !out.Full(); ++n)
        for (int64_t a = a_first; a <= a_last && !out.Full(); ++a) {
            if (a < 1) continue;  // no MN dipole
            for (int64_t A = first; A < last && !out.Full(); A += sA) {
                // The factor n fixes the length of A-B at n+2 dipole lengths: a=2, n=1, A=1 gives
                // B=7.
                const int64_t B = A + a * (n + 2);
                if (B > last) continue;
                // Between A=1 and B=7 with a=2, step 1 gives the dipoles 2-4, 3-5 and 4-6, while
                // step a gives only 3-5. The positions are counted from first, not from A.
                const int64_t mStep = stepA ? a : 1;
                for (int64_t p = first; p < last && !out.Full(); p += mStep) {
                    const int64_t q = p + a;
                    if (q > last) continue;
                    // A dipole that shares an electrode with A or B is no configuration.
                    if (p == A || p == B || q == A || q == B) continue;
                    int64_t M, N;
                    bool side_on;
                    // Outside A-B, M is the dipole's end nearer to the pair on the left side and
                    // the farther one on the right. Dipoles that straddle A or B fall through to
                    // the last branch and are dropped.
                    if (q < A) {  // N M A B
                        M = q;
                        N = p;
                        side_on = left;
                    } else if (p > A && q < B) {  // A M N B
                        M = p;
                        N = q;
                        side_on = inside;
                    } else if (p > B) {  // A B N M
                        N = p;
                        M = q;
                        side_on = right;
                    } else {
                        continue;
                    }
                    if (!side_on || !Electrodes_RollOn_Accept(int32_t(A), int32_t(M), int32_t(N), int32_t(B))) continue;
                    out.Add(int32_t(A), int32_t(B), int32_t(M), int32_t(N));
                    // Leaves the p loop at once, because Index no longer stands for this
                    // candidate; the outer loops stop on Full.
                    if (out.Full()) break;
                    // K is read back from the list entry just written, so the point has to be
                    // added before it can be judged. Undo_Last frees its index for the next
                    // candidate, and the point is never logged.
                    if (double(mData_ary[out.Index()].K_m) > KMax) {
                        out.Undo_Last();
                        continue;
                    }
                    Form_Test_Memo3.Add_Point("FRG", out.Index());
                }
            }
        }
}

void Electrodes_multiple_gradient_array(int32_t start, int32_t variant) {
    mData_Appender out(start);
    const int64_t first = Electrode_num_1st, last = Electrode_num_last;
    const int32_t L1 = Electrode_Level_1st, L2 = Electrode_Level_last;
    const int32_t n1 = Electrode_DipoleFactor_1st, n2 = Electrode_DipoleFactor_last;
    // MN dipoles of length a from A+a in steps of a, while N stays before B.
    auto dipoles_between = [&out](int64_t A, int64_t B, int64_t a) {
        // For A=1, B=9, a=2 this gives M-N = 3-5 and 5-7; 7-9 would end on B. M grows by a, so
        // callers that use this keep a at 1 or more, or the loop would not end.
        for (int64_t M = A + a; M + a < B && !out.Full(); M += a) MGA_Add(out, A, B, M, M + a);
    };
    // A-B is n+2 dipole lengths long, which leaves room for exactly n dipoles between them.
    auto variant2 = [&](int64_t n) {
        for (int64_t a = L1; a <= L2 && !out.Full(); ++a) {
            if (a < 1) continue;
            for (int64_t A = first; A + (n + 2) * a <= last && !out.Full(); ++A) dipoles_between(A, A + (n + 2) * a, a);
        }
    };
    switch (variant) {
        case 0:
            // The distances A-M and N-B have independent factors i and j, so asymmetric
            // configurations arise: a=1, i=1, j=2 from electrode 1 gives A=1 M=2 N=3 B=5.
            for (int64_t a = L1; a <= L2 && !out.Full(); ++a)
                for (int64_t i = n1; i <= n2 && !out.Full(); ++i)
                    for (int64_t j = n1; j <= n2 && !out.Full(); ++j)
                        for (int64_t f = first; f + i * a + a + j * a <= last && !out.Full(); ++f) {
                            const int64_t M = f + i * a, N = M + a;
                            MGA_Add(out, f, N + j * a, M, N);
                        }
            break;
        case 1:
            for (int64_t a = L1; a <= L2 && !out.Full(); ++a) {
                if (a < 1) continue;
                // 3a is the shortest A-B that holds a dipole with a gap of a on both sides. B then
                // moves by single electrodes, so the length need not be a multiple of a.
                for (int64_t A = first; A + 3 * a <= last && !out.Full(); ++A)
                    for (int64_t B = A + 3 * a; B <= last && !out.Full(); ++B) dipoles_between(A, B, a);
            }
            break;
        // Uses the first factor only; variant 3 repeats the same for the whole range, with n as
        // the outermost order of the list.
        case 2: variant2(n1); break;
        case 3:
            for (int64_t n = n1; n <= n2 && !out.Full(); ++n) variant2(n);
            break;
        default: break;
    }
}

void Electrodes_MGA_Type9(int32_t start) {
    if (DevSettings.RadioButton_FRG_Electrodes_multiple_gradient_array_FRG)
        FRG_Electrodes_multiple_gradient_array_FRG(start, Electrode_num_1st, Electrode_num_last, Electrode_Level_1st,
                                                   false, true, false, false, std::numeric_limits<double>::infinity(),
                                                   1, Electrode_DipoleFactor_last, Electrode_DipoleFactor_1st,
                                                   Electrode_Level_last);
    else
        Electrodes_multiple_gradient_array(start, DevSettings.SpinEdit_Electrodes_multiple_gradient_arrayOption);
}

void Electrodes_FRG_Type10(int32_t start) {
    // The limit is rounded to a whole number before it is compared: a setting of 100.4 becomes
    // 100, so a point with K=100.3 is dropped. The three side flags go in as right, inside, left,
    // and n_last comes before n_first.
    FRG_Electrodes_multiple_gradient_array_FRG(
        start, Electrode_num_1st, Electrode_num_last, Electrode_Level_1st, Electrode_FRG_A_B_NM, Electrode_FRG_A_MN_B,
        Electrode_FRG_NM_A_B, DevSettings.CheckBox_FRG_p1_step_a, std::nearbyint(double(Electrode_FRG_KMax)),
        Electrode_FRG_sStep, Electrode_DipoleFactor_last, Electrode_DipoleFactor_1st, Electrode_Level_last);
}
