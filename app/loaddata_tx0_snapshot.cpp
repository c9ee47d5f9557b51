/*
 * Copies the settings into one heap object and writes them back on request. Take creates a State,
 * whose constructor copies the large tables, and then adds the single variables, the remote
 * electrodes and the cable address mode. The single variables go through Profile_Values, which
 * both directions walk in the same order, because Value_Store finds a value by its position alone.
 * Restore assigns copies and keeps the State, then brings the instrument, the error log and the
 * profile window into line with the restored values.
 */
#include "app/loaddata_tx0_snapshot.h"

#include <array>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/tools_errormessages.h"
#include "core/tools_fileio.h"
#include "model/electrode_positions.h"
#include "model/gps_movingarray.h"
#include "model/mgrid.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "survey/electrode_positions_window.h"
#include "survey/setup_electrodes_cables_checks.h"
#include "survey/setup_electrodes_profile.h"

namespace {

// The position in this table is also the index into State::remote, in Take as in Restore.
constexpr Electrode_Role kRoles[4] = {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N};

// The profile's settings variables, by reference, so that taking and putting back walk one list.
template <typename F>
void Profile_Values(F&& f) {
    // A variable added to this list is both taken and restored; its type must be copyable and
    // assignable. The commas are comma operators, which run strictly left to right, so the order
    // is fixed.
    f(Profile_Name), f(Profile_Direction), f(Profile_User), f(Profile_Comment), f(Profile_Data_Folder_of_File);
    f(ProgrammPfadDaten);
    f(Profiling_or_Mapping);
    f(Electrode_num_start), f(Electrode_start_m), f(Electrode_m), f(Electrode_num_1st), f(Electrode_1st_m);
    f(Electrode_num_last), f(electrode_rollon), f(electrode_rollback), f(Electrode_num_1stRollOn);
    f(Electrode_Level_1st), f(Electrode_Level_last), f(Electrode_Level102_1st), f(Electrode_Level102_last);
    f(Electrode_SP_type), f(Electrode_DipoleFactor_1st), f(Electrode_DipoleFactor_last);
    f(Electrode_FRG_sStep), f(Electrode_FRG_KMax), f(Electrode_FRG_NM_A_B), f(Electrode_FRG_A_MN_B);
    f(Electrode_FRG_A_B_NM), f(Electrode_MeasurementType), f(Electrode_SpreadDirection);
    f(Electrode_DipDip_SpreadType), f(Electrode_mDataSortBy), f(Electrode_mDataSortInc);
    f(mData_ary_resort_reduce_to), f(mData_ary_resort_reduce_z_min), f(mData_ary_resort_reduce_z_max);
    f(mData_ary_resort_reduce_inside), f(mData_ary_resort_reduce_percent), f(Profiling_Direction);
    f(Electrodes_Borehole_present), f(Electrodes_Equidistant);
    f(Electrode_Remote_A_num), f(Electrode_Remote_B_num), f(Electrode_Remote_M_num), f(Electrode_Remote_N_num);
    // The program options that the data file carries.
    f(Options_GeoFactor_save_exact), f(Options_ResXDInv_save_topography), f(Options_ResXDInv_save_phase);
    f(Options_ResXDInv_general_array), f(Options_Res2DInv_save_remote);
    // The cable table and its address ranges.
    f(eCable), f(eCable_numMax), f(eCable_AddressMin), f(eCable_AddressMax);
    f(eCable_addressMin_used), f(eCable_addressMax_used);
}

// A tuple of copies of the values Profile_Values lists, in its order.
class Value_Store {
public:
    template <typename T>
    void Put(const T& v) {
        // The value's type survives only in the holder; the list sees a Base, and Get has to name
        // the same type again.
        auto* h = new Holder<T>(v);
        held_.emplace_back(h);
    }
    template <typename T>
    void Get(T& v) {
        // The cast is unchecked: the n-th Get must ask for the type of the n-th Put, and there
        // must be no more Gets than Puts. Profile_Name, put first, is slot 0 and must be fetched
        // first.
        v = static_cast<Holder<T>*>(held_[next_++].get())->value;
    }
    void Rewind() { next_ = 0; }

private:
    struct Base {
        // Holders are deleted through Base pointers; without the virtual destructor a held string
        // would not be destroyed properly.
        virtual ~Base() = default;
    };
    template <typename T>
    struct Holder : Base {
        explicit Holder(const T& v) : value(v) {}
        T value;
    };
    std::vector<std::unique_ptr<Base>> held_;
    size_t next_ = 0;
};

}  // namespace

struct LoadData_Settings_Snapshot::State {
    // Copied straight from the settings: the grid alone has a million nodes, and a copy made over a
    // default one costs twice.
    State()
        : version(Version_Info),
          positions(Electrode_Positions),
          grid(mGrid),
          gps(GPS_MovingArray),
          sonar(Sonar_Settings),
          parameters(mParameter),
          error_lines(ErrorMessages_Lines),
          profile_window(Setup_Electrodes_Profile) {}

    Value_Store values;
    Version_Info_Type version;
    Electrode_Position_Table positions;
    std::array<Electrode_Position_Type, 4> remote;
    mGrid_Type grid;
    GPS_MovingArray_Type gps;
    Sonar_Settings_Type sonar;
    mParameter_Type parameters;
    std::vector<std::string> error_lines;
    Setup_Electrodes_Profile_State profile_window;
    // address_mode means something only when this is true, that is when the device offered a
    // function to read it.
    bool address_mode_known = false;
    eCable_Address_Mode_Type address_mode;
};

// Constructor and destructor are defined here, after State, because the unique_ptr needs the
// complete type to delete it.
LoadData_Settings_Snapshot::LoadData_Settings_Snapshot() = default;
LoadData_Settings_Snapshot::~LoadData_Settings_Snapshot() = default;

void LoadData_Settings_Snapshot::Take() {
    // A second Take replaces the first snapshot. The fresh State also starts with an empty value
    // store, so the first Put below lands in slot 0.
    state_ = std::make_unique<State>();
    State& s = *state_;
    Profile_Values([&s](const auto& v) { s.values.Put(v); });
    for (size_t k = 0; k < 4; ++k) s.remote[k] = Electrode_Remote_of(kRoles[k]);
    s.address_mode_known = eCable_Device.Options_CVA_Address_Mode != nullptr;
    if (s.address_mode_known) s.address_mode = eCable_Device.Options_CVA_Address_Mode();
}

void LoadData_Settings_Snapshot::Restore() {
    if (!state_) return;
    State& s = *state_;
    // Puts the read position back to slot 0, so that Restore can run more than once on one
    // snapshot.
    s.values.Rewind();
    Profile_Values([&s](auto& v) { s.values.Get(v); });
    Version_Info = s.version;
    Electrode_Positions = s.positions;
    for (size_t k = 0; k < 4; ++k) Electrode_Remote_of(kRoles[k]) = s.remote[k];
    mGrid = s.grid;
    GPS_MovingArray = s.gps;
    Sonar_Settings = s.sonar;
    mParameter = s.parameters;
    Setup_Electrodes_Profile = s.profile_window;
    // The instrument goes back to the address length the cables had.
    if (s.address_mode_known && eCable_Device.Options_CVA_set_Address_Mode) {
        eCable_Device.Options_CVA_set_Address_Mode(s.address_mode);
        // Passed on only after the mode has been set, so that the restored address length is the
        // one handed over.
        if (eCable_Device.Options_CVA_toDLL) eCable_Device.Options_CVA_toDLL();
    }
    // The log's window shows the lines again; adding them one by one keeps it from coming up.
    const bool show_window = ErrorMessages_Counters.show_window;
    ErrorMessages_Counters.show_window = false;
    // The empty text clears the log, dropping lines added since Take. The loop reads the
    // snapshot's own copy, which the clearing does not touch.
    ErrorMessages_Add("");
    for (const std::string& line : s.error_lines) {
        if (line.empty())
            ErrorMessages_Lines.push_back(line);  // an empty text would clear the log instead
        else
            ErrorMessages_Add(line);
    }
    // Back to the value found above, which may have been false, rather than simply to true.
    ErrorMessages_Counters.show_window = show_window;
    // Runs last, when all variables the form may show have their old values again.
    if (Setup_Electrodes_Profile_Settings_to_Form_hook) Setup_Electrodes_Profile_Settings_to_Form_hook();
}
