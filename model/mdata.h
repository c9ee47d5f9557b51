// The record of one data point, the measurement list with its per-frequency copies and template, the
// working record mData, the append routine every generator uses, derived values and the record's date
// texts; and the contact-resistance record with its table.
#pragma once
#include <cstdint>
#include <string>

#include "model/electrode_position_type.h"
#include "core/missing_values.h"
#include "core/range_array.h"
#include "core/tools_datetime.h"

struct mData_type {
    bool measured_OK = false;
    bool measured_N_meanMax = false;
    bool measured_N_ABMNMax = false;
    bool measured_ovld = false;
    bool measured_open = false;
    bool measured_quality = false;
    int32_t A = 0, B = 0, M = 0, N = 0;  // MissingValue_int = remote electrode at the instrument terminal
    int32_t num2 = 0;
    float p_m = 0;        // profile position in m
    float pZ_m = 0;       // pseudo depth in m
    float Auslage_m = 0;  // spread in m
    float U_mV = 0;
    float U_mV_simulation = 0;
    float U90_mV = 0;
    float dU_proz = 0;
    float dU90_proz = 0;
    float K_m = 0;
    float I_mA = 0;
    float R_Ohm = 0;
    float R90_Ohm = 0;
    float rho_ohmm = 0;
    float rho90_ohmm = 0;
    float phi_mrad = 0;
    float U_Sender_V = 0;
    float R_contact_Ohm = 0;
    float f_Hz = 0;
    float rho_mean_ohmm = 0, rho_min_ohmm = 0, rho_max_ohmm = 0;
    float phi_mean_mrad = 0, phi_min_mrad = 0, phi_max_mrad = 0;
    int32_t rho_n = 0, rho_min_num = 0, rho_max_num = 0;
    int32_t phi_n = 0, phi_min_num = 0, phi_max_num = 0;
    int32_t n_mean = 0;
    int32_t n_ABMN = 0;
    Electrode_Position_Type mData_Position;
    TDateTime DateTime = 0;
    std::string TimeGPS;
    float depth_m = 0;

    bool operator==(const mData_type&) const = default;
};

constexpr int32_t mData_ary_maxTotal = 45000;

// A measurement list that knows how far it may differ from the record it was last reset to: every
// entry handed out for writing (by index or by iteration) counts as changed. A reset then rewrites only
// that far, so resetting a list costs what was used of it, not its 45000 places.
class mData_List : public RangeArray<mData_type, 1, mData_ary_maxTotal> {
    using Base = RangeArray<mData_type, 1, mData_ary_maxTotal>;

public:
    mData_type& operator[](int64_t i) {
        mData_type& d = Base::operator[](i);
        if (i > changed_) changed_ = i;
        return d;
    }
    const mData_type& operator[](int64_t i) const { return Base::operator[](i); }
    mData_type* begin() {
        changed_ = high;
        return Base::begin();
    }
    mData_type* end() {
        changed_ = high;
        return Base::end();
    }
    const mData_type* begin() const { return Base::begin(); }
    const mData_type* end() const { return Base::end(); }
    void Fill(const mData_type& v) {
        changed_ = high;
        Base::Fill(v);
    }

    // Every entry as `record`, entry i with num2 = i.
    void Reset_Numbered(const mData_type& record);

private:
    int64_t changed_ = high;  // entries above this are as the last Reset_Numbered left them
    bool reset_known_ = false;
    mData_type reset_as_;     // the record of that reset
};

extern mData_List mData_ary;
extern int32_t mData_ary_max;
extern int32_t mData_ary_JustNow;
extern RangeArray<mData_List, 1, 10> mData_ary_f;
extern mData_List mData_ary_template;
extern int32_t mData_ary_template_max;
extern mData_type mData;
extern mData_type mData_reset;
extern bool mData_ary_TooMany_shown;

struct mDataR_Type {
    bool measured = false;
    int32_t electrode1 = 0, electrode2 = 0;
    float I_mA = 0;
    float U_V = 0;
    float R_kOhm = 0;
    bool OK = false;
    bool no_contact = false;
};

// Indexed by electrode number. Remote B and A sit at Electrode_num_last + 1 and + 2, which may lie past
// 1000, so the table reaches two records further.
using mDataR_Table = RangeArray<mDataR_Type, -1000, 1002>;
extern mDataR_Table mDataR_ary;
extern bool mDataR_measured;
// The records of the remote electrodes B and A.
mDataR_Type& mDataR_Remote_B();
mDataR_Type& mDataR_Remote_A();

// Later parts hang their own resets in here (reciprocal groups, the contact-resistance window).
extern void (*mData_reciprocal_reset_hook)();
extern void (*mDataR_window_reset_hook)();

void mData_ary_reset();
void mData_ary_delete_i(int32_t i);
// Fills the remote electrodes' numbers into every point that names a remote electrode as missing.
void Electrodes_Remote_Numbers_to_mData();
void mData_ary_f_init();
void mData_ary_reset_values(bool withXYZ);
void mData_reset_measured_values(bool withI);
bool mData_U_is_valid();
void mData_calc_R_rho_phi(bool valid, bool stamp);
void mDataR_ary_reset_electrode(int32_t n);
void mDataR_ary_reset();

TDateTime mData_DateTime_missing();
std::string mData_Date_Text(TDateTime t);
std::string mData_Time_Text(TDateTime t);
std::string mData_DateTime_Text(TDateTime t);
TDateTime mData_DateTime_from_Text(const std::string& s);
