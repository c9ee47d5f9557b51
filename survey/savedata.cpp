/*
 * Writes a measurement data file as text: header, version block, the sections of a table, then the
 * data blocks. SaveData_tx0 controls the run and hands the whole writing sequence to
 * File_Write_Complete as one callback, so the helpers take no file argument and write to the file
 * that is currently open. Facts from other units arrive through the section table and three hooks,
 * and a null entry or hook is passed over. The run changes global state, namely the measurement
 * type, the original file name and the saved flags, and SaveData_tx0 restores or sets these
 * according to the outcome.
 */
#include "survey/savedata.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

#include "core/constvar.h"
#include "core/tools_common.h"
#include "core/tools_datetime.h"
#include "core/tools_errormessages.h"
#include "core/tools_fileio.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "model/sonar_settings.h"
#include "platform/clock.h"
#include "survey/file_write.h"
#include "survey/mdatashowreadwrite.h"

namespace {

// The entries must stand in the order of SaveData_Section_Index, because other units assign their
// writers by that index and the file follows the array order. A null writer leaves its section
// out.
std::array<SaveData_Section_Writer, SaveData_Section_Count> Default_Sections() {
    return {{
        {"Cable settings", [] { eCable_Readwrite_To_File('w'); }},
        {"Cable check results", eCable_Write_Check_Results},
        {"Profile and data file settings", nullptr},
        {"Moving array settings", [] { GPS_Readwrite_To_File(0); }},
        {"Sonar settings", [] { Sonar_Readwrite_To_File(0); }},
        {"Program options", nullptr},
        {"Measurement settings", nullptr},
        {"Measurements", nullptr},
        {"Error messages summary", [] { ErrorMessages_Readwrite_To_File(false); }},
        {"Contact resistances", nullptr},
        {"Averaged data", mDataShow_Write_Averaged_Data},
    }};
}

}  // namespace

std::array<SaveData_Section_Writer, SaveData_Section_Count> SaveData_Sections = Default_Sections();
void (*SaveData_Device_Info_hook)(SaveData_Device_Info& info) = nullptr;
SaveData_Monitoring_State (*SaveData_Monitoring_hook)() = nullptr;
void (*SaveData_Caption_and_Menus_hook)(const std::string& file_name) = nullptr;

// Also drops writers that other units have assigned; they have to be assigned again afterwards.
void SaveData_Sections_Reset() { SaveData_Sections = Default_Sections(); }

namespace {

// The short date format follows the system locale, so the same day can read differently on another
// computer.
std::string Today_Text() {
    const DateTime_Parts p = DateTime_Decode(platform::Now_DateTime());
    return QLocale::system().toString(QDate(p.year, p.month, p.day), QLocale::ShortFormat).toStdString();
}

std::string Bit(bool b) { return b ? "1" : "0"; }

// The length test comes first because the subtraction is unsigned: for a one-letter name and
// "bak", 1 - 3 would wrap to a huge position and compare would throw.
bool Ends_With(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Has to run before SaveData_tx0 switches Electrode_MeasurementType. For the "_DipDip" part of a
// type 101 profile the line then names type 1 as the part and 101 as the mixed array; after the
// switch both would read 1.
void Write_Header(const std::string& file_name, bool part_line, int32_t part_type) {
    FileIO_writeln("* Data file >" + file_name + "<  * " + Today_Text());
    if (part_line)
        FileIO_writeln("* Data file is a part (meas. type = " + std::to_string(part_type) + ")" +
                       " of a data file measured as \"mixed array\" (meas. type = " +
                       std::to_string(Electrode_MeasurementType) + ")");
    if (ProgrammSimulation) {
        FileIO_writeln("* Simulation mode");
        FileIO_writeln("* Data simulated: geoelectrical devices Corvena and Zelkor");
    }
    if (ProgrammSimulationGPS && GPS_MovingArray.used) {
        FileIO_writeln("* Simulation mode");
        FileIO_writeln("* Data simulated: GPS");
    }
    if (ProgrammSimulationSonar && Hydro_Mode()) {
        FileIO_writeln("* Simulation mode");
        FileIO_writeln("* Data simulated: Sonar");
    }
    const SaveData_Monitoring_State moni = SaveData_Monitoring_hook ? SaveData_Monitoring_hook() : SaveData_Monitoring_State{};
    if (moni.active)
        FileIO_writeln(moni.templates_used ? "* Monitoring mode - using template = >" + moni.template_name + "<"
                                           : std::string("* Monitoring mode"));
}

// Starts from the defaults of SaveData_Device_Info, which stay in the text where the hook is null
// or leaves a field alone. Before the first measured point only the program and operating system
// lines are written, as the rest describes a measuring run.
void Write_Version_Block() {
    SaveData_Device_Info dev;
    if (SaveData_Device_Info_hook) SaveData_Device_Info_hook(dev);
    // Marks the instrument lines if any of the three simulations is on. The GPS and sonar lines
    // below carry a mark of their own: with only the sonar simulated, the GPS lines stay unmarked.
    const std::string S =
        ProgrammSimulation || ProgrammSimulationGPS || ProgrammSimulationSonar ? " * Simulation mode" : "";
    FileIO_write_Section_Header("Version info");
    FileIO_writeln("* Program * >Velmora.EXE< version >3.42 ~ 16.6.2025< * >Sondrix.DLL< version >" + dev.dll_version +
                   "<" + " max data = " + std::to_string(mData_ary_maxTotal));
    FileIO_writeln("* Operating system * version >" + Tools_WindowsVersionName(false) + "<");
    if (!mParameter.point_measured) return;
    FileIO_writeln("* Measuring device * type = " + dev.name + " * " + "hardware version = " +
                   std::to_string(Programm_Orvane_HardwareVersion) + " * " + "firmware version = " + dev.firmware +
                   " * " + "settling time = " + std::to_string(dev.settling_ms) + " ms" + S);
    FileIO_writeln("* Zelkor * Multi channel switch box = " + Bit(dev.multi_channel) +
                   " * address length 2 byte allowed = " + Bit(dev.address_2byte_allowed) +
                   (dev.address_2byte ? " * address length = 2 byte" : " * address length = 1 byte") + S);
    FileIO_writeln("* Communication * COM port = " + std::to_string(dev.COM_port) + " * baudrate = " + dev.baud_text +
                   S);
    FileIO_writeln("* Battery voltages internal (V) * begin = " + Real_to_String(dev.battery_internal_begin, 5, 2) +
                   " * end = " + Real_to_String(dev.battery_internal_end, 5, 2) + S);
    FileIO_writeln("* Battery voltages external (V) * begin = " + Real_to_String(dev.battery_external_begin, 5, 2) +
                   " * end = " + Real_to_String(dev.battery_external_end, 5, 2) + S);
    if (GPS_MovingArray.used) {
        const std::string Sg = ProgrammSimulationGPS ? " * Simulation mode" : "";
        const GPS_MovingArray_Type& g = GPS_MovingArray;
        FileIO_writeln("* GPS device * type = " + Bit(g.is_GPS) + " * NMEA sentence = " + GPS_NMEA_Name(g.NMEA_set) + Sg);
        FileIO_writeln("* GPS Communication * COM port = " + std::to_string(g.COM_port) +
                       " * baudrate = " + GPS_Baud_Text(g.COM_baudrate) + " * end char = " + std::to_string(g.COM_endchar) +
                       Sg);
    }
    if (Hydro_Mode()) {
        const std::string Ss = ProgrammSimulationSonar ? " * Simulation mode" : "";
        const Sonar_Settings_Type& s = Sonar_Settings;
        FileIO_writeln("* Sonar device * type = " + std::string(s.RS232_used ? "serial" : "NMEA") +
                       " * NMEA sentence = " + (s.RS232_used ? std::string("none") : s.NMEA_sentence) + Ss);
        FileIO_writeln("* Sonar Communication * COM port = " + std::to_string(s.COM_port) +
                       " * end char = " + std::to_string(s.COM_endchar) + Ss);
    }
}

// Passes on the version lines held in Version_Info, so they are kept when the data are saved
// again. Empty lines are dropped.
void Write_Original_Version_Block() {
    if (!Version_Info.present) return;
    FileIO_write_Section_Header("Version info of original tx0 file");
    for (const std::string& line : Version_Info.lines)
        if (!line.empty()) FileIO_writeln(line);
}

// The first argument of the list writer is true for the first or only block and false for each
// later frequency.
void Write_Data(bool part_of_mixed, int32_t part_type) {
    if (!mParameter.f_sounding) {
        mData_write_StriGri_or_mData_ary_To_File(true, part_of_mixed, part_type);
        return;
    }
    // One block per sounding frequency; the list ends as that of the last one.
    const int32_t first = std::max<int32_t>(mParameter.f_num_sounding_min, 1);
    // The limits are clamped to 1..10: a range of 0 to 3 writes frequencies 1 to 3, and 5 to 12
    // writes 5 to 10.
    const int32_t last = std::min<int32_t>(mParameter.f_num_sounding_max, 10);
    // With an empty range the current list is still written as a single block, so the measurements
    // are not left out.
    if (first > last) {
        mData_write_StriGri_or_mData_ary_To_File(true, part_of_mixed, part_type);
        return;
    }
    for (int32_t f = first; f <= last; ++f) {
        // The list and the grids are both loaded with frequency f before the writer runs. This
        // replaces the working list, so its earlier content is gone after the save.
        mData_ary = mData_ary_f[f];
        mDataShow_Refresh_Grids(true, 0);
        mData_write_StriGri_or_mData_ary_To_File(f == first, part_of_mixed, part_type);
    }
}

}  // namespace

bool SaveData_tx0(const std::string& file_name, bool ask_overwrite, bool mark_saved, bool part_of_mixed,
                  int32_t part_type) {
    // Cleared before the question, so that both a No and a failed write leave the data marked as
    // unsaved.
    if (mark_saved) mData_saved = mDataR_saved = false;
    if (ask_overwrite && FileIO_exists(file_name) &&
        !Message_Confirm_EN_DE("File > " + file_name + "< already exists. Overwrite",
                               "Datei >" + file_name + "< existiert bereits. Überschreiben"))
        return false;
    // A part describes itself as its own type while it is written; the profile keeps its mixed type.
    const int32_t type_before = Electrode_MeasurementType;
    const std::string original_name = mParameter.original_Filename, original_date = mParameter.original_Date;
    // False when the part has the type the profile already has; the file then gets no part line
    // and the type is not switched.
    const bool part_line = part_of_mixed && part_type != Electrode_MeasurementType;
    const bool ok = File_Write_Complete(file_name, [&] {
        Write_Header(file_name, part_line, part_type);
        if (part_line) Electrode_MeasurementType = part_type;
        // Only the first save under a name not ending in "bak" sets these, so a backup never
        // becomes the original file. They are set before the sections run, so that the writers
        // already see them.
        if (mParameter.original_Filename.empty() && !Ends_With(file_name, "bak")) {
            mParameter.original_Filename = file_name;
            mParameter.original_Date = Today_Text();
        }
        Write_Version_Block();
        Write_Original_Version_Block();
        for (const SaveData_Section_Writer& s : SaveData_Sections)
            if (s.write) s.write();
        Write_Data(part_of_mixed, part_type);
    });
    // Restored before the result is looked at, so the profile has its mixed type again after
    // success and failure alike.
    Electrode_MeasurementType = type_before;
    if (!ok) {
        // The first name under which the data were saved is a name that holds them.
        mParameter.original_Filename = original_name;
        // Name and date go back together. If the first save to A.tx0 fails and the next one to
        // B.tx0 succeeds, B.tx0 is recorded as the original.
        mParameter.original_Date = original_date;
        return false;
    }
    // Without mark_saved the flags and the caption stay untouched, so a backup does not make
    // unsaved data look saved.
    if (mark_saved) {
        mData_saved = mDataR_saved = true;
        if (SaveData_Caption_and_Menus_hook) SaveData_Caption_and_Menus_hook(file_name);
    }
    return true;
}

void SaveData_tx0_Backup() {
    if (Programm_BackupData_Name.empty()) return;
    SaveData_tx0(Programm_BackupData_Name, false, false);
}

// Each type is meant as part_type for SaveData_tx0 with part_of_mixed set. As 0, 1 and 2 differ
// from 101 and 102, such a file gets the part line. An empty result means there are no part files
// to write.
std::vector<SaveData_Part> SaveData_Mixed_Parts() {
    if (Profiling_or_Mapping != 0) return {};
    if (Electrode_MeasurementType == 101) return {{"_Wenner", 0}, {"_DipDip", 1}};
    if (Electrode_MeasurementType == 102) return {{"_Wenner", 0}, {"_Schlumberger", 2}};
    return {};
}
