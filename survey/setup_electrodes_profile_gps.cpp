/*
 * Carries GPS entries from the profile window into GPS_MovingArray and back into the form's texts,
 * then asks the window to redraw.
 */
#include "survey/setup_electrodes_profile_gps.h"

#include "core/tools.h"
#include "model/gps_movingarray.h"
#include "platform/clock.h"
#include "survey/setup_electrodes_profile_form.h"

void (*Profile_GPS_Use_Changed_hook)(bool on) = nullptr;
void (*Profile_GPS_Window_Show_hook)() = nullptr;

void Profile_GPS_Use(bool on) {
    GPS_MovingArray.used = on;
    if (Profile_GPS_Use_Changed_hook) Profile_GPS_Use_Changed_hook(on);
    Profile_Window_Follows();
}

void Profile_GPS_Set_Antenna_Height() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    const double dz = Profile_Typed_Real(f.Edit_GPS_dz_m, MissingValue);
    GPS_MovingArray.antenna_height_m = dz;
    // The text is rebuilt from the stored number, so the edit shows three decimals, or nothing for
    // a missing value.
    f.Edit_GPS_dz_m = Is_Missing_Shown(dz) ? std::string() : Profile_Number_Text(dz, 7, 3);
    Profile_Window_Follows();
}

void Profile_GPS_Combined_File_Chosen(const std::string& path) {
    // An empty path leaves the earlier name untouched.
    if (path.empty()) return;
    GPS_MovingArray.SaveFilenameAll = Path_FileName(path);
    Setup_Electrodes_Profile_Form.Edit_GPS_SaveFileNameAll = GPS_MovingArray.SaveFilenameAll;
    Profile_Window_Follows();
}

void Profile_GPS_Timer_Tick() {
    if (!GPS_MovingArray.do_save_File1) return;
    const std::string name = DateTime_to_FileName(platform::Now_DateTime());
    // Ticks that yield the same name end here, which avoids needless redraws.
    if (Setup_Electrodes_Profile_Form.Edit_GPS_SaveFileName1 == name) return;
    Setup_Electrodes_Profile_Form.Edit_GPS_SaveFileName1 = name;
    Profile_Window_Follows();
}
