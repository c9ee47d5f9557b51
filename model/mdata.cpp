#include "model/mdata.h"

#include <cmath>

#include "model/adevice_tables.h"
#include "core/constvar.h"
#include "model/electrode_positions.h"
#include "core/tools.h"
#include "platform/clock.h"

mData_List mData_ary;
int32_t mData_ary_max = 0;
int32_t mData_ary_JustNow = 0;
RangeArray<mData_List, 1, 10> mData_ary_f;
mData_List mData_ary_template;
int32_t mData_ary_template_max = 0;
mData_type mData;
mData_type mData_reset;
bool mData_ary_TooMany_shown = false;
mDataR_Table mDataR_ary;
bool mDataR_measured = false;

void (*mData_reciprocal_reset_hook)() = nullptr;
void (*mDataR_window_reset_hook)() = nullptr;

namespace {

constexpr float kMissing = MissingValue_single;

bool Missing(float x) { return Is_Missing(double(x)); }

void Build_Reset_Record() {
    mData_type& r = mData_reset;
    r = mData_type{};
    r.A = r.B = r.M = r.N = Electrode_num_1st;
    r.num2 = MissingValue_int;
    for (float* f : {&r.p_m, &r.pZ_m, &r.Auslage_m, &r.U_mV, &r.U90_mV, &r.dU_proz, &r.dU90_proz, &r.K_m, &r.I_mA,
                     &r.R_Ohm, &r.R90_Ohm, &r.rho_ohmm, &r.rho90_ohmm, &r.phi_mrad, &r.U_Sender_V,
                     &r.R_contact_Ohm, &r.f_Hz, &r.rho_mean_ohmm, &r.rho_min_ohmm, &r.rho_max_ohmm,
                     &r.phi_mean_mrad, &r.phi_min_mrad, &r.phi_max_mrad, &r.depth_m})
        *f = kMissing;
    r.U_mV_simulation = 1.0f;
    r.mData_Position.x_m = r.mData_Position.y_m = r.mData_Position.z_m = MissingValue;
    r.DateTime = mData_DateTime_missing();
}

void Derived_Missing(mData_type& d) {
    d.R_Ohm = d.R90_Ohm = d.rho_ohmm = d.rho90_ohmm = d.phi_mrad = kMissing;
}

}  // namespace

void mData_List::Reset_Numbered(const mData_type& record) {
    // Entries above the changed ones already hold the record, unless the record itself is another one.
    const int64_t last = reset_known_ && reset_as_ == record ? changed_ : high;
    mData_type* d = Base::begin();
    for (int64_t i = low; i <= last; ++i, ++d) {
        *d = record;
        d->num2 = int32_t(i);
    }
    reset_as_ = record;
    reset_known_ = true;
    changed_ = low - 1;
}

mDataR_Type& mDataR_Remote_B() { return mDataR_ary[int64_t(Electrode_num_last) + 1]; }
mDataR_Type& mDataR_Remote_A() { return mDataR_ary[int64_t(Electrode_num_last) + 2]; }

namespace {

// Every entry of a list as the reset record with its own index in num2 and the list's frequency: what
// mData_ary_f_init copies from a list just reset, without reading that list back for each of the ten.
void Fill_Reset(mData_List& list, float f_Hz) {
    mData_type r = mData_reset;
    r.f_Hz = f_Hz;
    list.Reset_Numbered(r);
}

}  // namespace

void mData_ary_reset() {
    Build_Reset_Record();
    mData = mData_reset;
    Fill_Reset(mData_ary, mData_reset.f_Hz);
    mData_ary_max = 0;
    mData_ary_JustNow = 0;
    for (int k = 1; k <= 10; ++k) Fill_Reset(mData_ary_f[k], aDevice_f_Hz[k]);
    mDataR_ary_reset();
    if (mData_reciprocal_reset_hook) mData_reciprocal_reset_hook();
}

void mData_ary_delete_i(int32_t i) {
    if (i < 1 || i > mData_ary_max) return;
    for (int32_t k = i; k < mData_ary_max; ++k) mData_ary[k] = std::move(mData_ary[k + 1]);
    --mData_ary_max;
}

void mData_ary_f_init() {
    // Read only: the list stays as far used as it was.
    const mData_List& from = mData_ary;
    for (int k = 1; k <= 10; ++k) {
        mData_List& list = mData_ary_f[k];
        const float f = aDevice_f_Hz[k];
        for (int32_t i = 1; i <= mData_ary_maxTotal; ++i) {
            list[i] = from[i];
            list[i].f_Hz = f;
        }
    }
}

void mData_ary_reset_values(bool withXYZ) {
    const TDateTime missing_date = mData_DateTime_missing();
    for (mData_type& d : mData_ary) {
        d.measured_OK = d.measured_N_meanMax = d.measured_N_ABMNMax = false;
        d.measured_ovld = d.measured_open = d.measured_quality = false;
        for (float* f : {&d.U_mV, &d.U90_mV, &d.dU_proz, &d.dU90_proz, &d.I_mA, &d.R_Ohm, &d.R90_Ohm, &d.rho_ohmm,
                         &d.rho90_ohmm, &d.phi_mrad, &d.U_Sender_V, &d.R_contact_Ohm, &d.depth_m})
            *f = kMissing;
        d.U_mV_simulation = 1.0f;
        d.n_mean = d.n_ABMN = 0;
        d.DateTime = missing_date;
        if (withXYZ) d.mData_Position.x_m = d.mData_Position.y_m = d.mData_Position.z_m = MissingValue;
    }
}

void mData_reset_measured_values(bool withI) {
    mData.n_mean = mData.n_ABMN = 0;
    mData.measured_OK = mData.measured_N_meanMax = mData.measured_N_ABMNMax = false;
    mData.measured_ovld = mData.measured_open = mData.measured_quality = false;
    for (float* f : {&mData.U_mV, &mData.U90_mV, &mData.dU_proz, &mData.dU90_proz, &mData.R_Ohm, &mData.R90_Ohm,
                     &mData.rho_ohmm, &mData.rho90_ohmm, &mData.phi_mrad})
        *f = kMissing;
    if (withI) mData.I_mA = kMissing;
    mData.DateTime = mData_DateTime_missing();
}

bool mData_U_is_valid() { return !Missing(mData.U_mV); }

void mData_calc_R_rho_phi(bool valid, bool stamp) {
    mData_type& d = mData;
    if (!valid) {
        Derived_Missing(d);
        if (stamp) d.DateTime = mData_DateTime_missing();
        return;
    }
    if (double(aDevice_I_uA[1]) * 0.001 > double(d.I_mA)) {
        Derived_Missing(d);
    } else {
        // Each derived value needs its own voltage; a missing one never turns into a number.
        const bool u_ok = !Missing(d.U_mV);
        const bool u90_ok = !Missing(d.U90_mV);
        d.R_Ohm = u_ok ? d.U_mV / d.I_mA : kMissing;
        d.R90_Ohm = u90_ok ? d.U90_mV / d.I_mA : kMissing;
        const bool k_ok = !Missing(d.K_m);
        d.rho_ohmm = (u_ok && k_ok) ? d.R_Ohm * d.K_m : kMissing;
        d.rho90_ohmm = (u90_ok && k_ok) ? d.R90_Ohm * d.K_m : kMissing;
        if (!u_ok || !u90_ok || std::fabs(d.U_mV) < 1e-6f)
            d.phi_mrad = kMissing;
        else
            d.phi_mrad = d.U90_mV / d.U_mV * 1000.0f;
    }
    if (stamp) d.DateTime = platform::Now_DateTime();
}

void mDataR_ary_reset_electrode(int32_t n) {
    mDataR_Type& r = mDataR_ary[n];
    r.measured = r.OK = r.no_contact = false;
    r.electrode1 = r.electrode2 = MissingValue_int;
    r.I_mA = r.U_V = r.R_kOhm = kMissing;
}

void mDataR_ary_reset() {
    for (int32_t n = int32_t(mDataR_Table::low); n <= int32_t(mDataR_Table::high); ++n) mDataR_ary_reset_electrode(n);
    mDataR_measured = false;
    if (mDataR_window_reset_hook) mDataR_window_reset_hook();
}

TDateTime mData_DateTime_missing() {
    static const TDateTime missing = DateTime_Encode(2999, 12, 31);
    return missing;
}

namespace {
bool Date_Shown(TDateTime t) { return t < mData_DateTime_missing() - 1.0; }
}  // namespace

std::string mData_Date_Text(TDateTime t) {
    if (!Date_Shown(t)) return {};
    const DateTime_Parts p = DateTime_Decode(t);
    return Int_to_String_Zero(p.year, 4) + "." + Int_to_String_Zero(p.month, 2) + "." + Int_to_String_Zero(p.day, 2);
}

std::string mData_Time_Text(TDateTime t) {
    if (!Date_Shown(t)) return {};
    const DateTime_Parts p = DateTime_Decode(t);
    return Int_to_String_Zero(p.hour, 2) + ":" + Int_to_String_Zero(p.minute, 2) + ":" +
           Int_to_String_Zero(p.second, 2) + "." + Int_to_String_Zero(p.ms / 10, 2);
}

std::string mData_DateTime_Text(TDateTime t) {
    if (!Date_Shown(t)) return {};
    return mData_Date_Text(t) + " " + mData_Time_Text(t);
}

TDateTime mData_DateTime_from_Text(const std::string& s) {
    auto field = [&s](size_t col, size_t len, int& out) {
        if (s.size() < col - 1 + len) return false;
        int v = 0;
        for (size_t k = col - 1; k < col - 1 + len; ++k) {
            if (s[k] < '0' || s[k] > '9') return false;
            v = v * 10 + (s[k] - '0');
        }
        out = v;
        return true;
    };
    DateTime_Parts p;
    int hundredths = 0;
    if (!field(1, 4, p.year) || !field(6, 2, p.month) || !field(9, 2, p.day) || !field(12, 2, p.hour) ||
        !field(15, 2, p.minute) || !field(18, 2, p.second) || !field(21, 2, hundredths))
        return mData_DateTime_missing();
    p.ms = hundredths * 10;
    TDateTime t;
    return DateTime_TryEncode(p, t) ? t : mData_DateTime_missing();
}

void Electrodes_Remote_Numbers_to_mData() {
    if (Electrode_Remote_A_num == MissingValue_int && Electrode_Remote_B_num == MissingValue_int &&
        Electrode_Remote_M_num == MissingValue_int && Electrode_Remote_N_num == MissingValue_int)
        return;  // every remote role is wired to its terminal: nothing to fill in
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        mData_type& d = mData_ary[i];
        for (auto [num, role] : {std::pair{&d.A, Electrode_Role::A}, std::pair{&d.B, Electrode_Role::B},
                                 std::pair{&d.M, Electrode_Role::M}, std::pair{&d.N, Electrode_Role::N}}) {
            const int32_t remote = Electrode_Remote_num_of(role);
            if (*num == MissingValue_int && remote > MissingValue_int) *num = remote;
        }
    }
}
