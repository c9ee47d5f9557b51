/*
 * Binds each export name to its menu data, a test whether it applies to the survey in memory, and
 * the writers of its files. The tests and the wrapped writers read the survey and option globals
 * when they are called, so the table itself can stay constant. Callers walk the whole table or
 * look up one entry by name, then call the write function of each of its files in turn.
 */
#include "survey/export_formats.h"

#include "core/constvar.h"
#include "core/devsettings.h"
#include "survey/savedata_dcxdinvres.h"
#include "survey/savedata_earthimager.h"
#include "survey/savedata_resxdinv.h"
#include "survey/savedata_sensinv2d.h"
#include "survey/savedata_zond.h"

namespace {

// Every value except 1 counts as profiling here, whereas Any_Survey accepts only 0 and 1.
bool Profiling() { return Profiling_or_Mapping != 1; }
bool Mapping() { return Profiling_or_Mapping == 1; }
// This test and the next split profiling data by measurement type 5, so Res1D and Res2DInv never
// apply to the same survey.
bool Sounding_Profile() { return Profiling() && Electrode_MeasurementType == 5; }
bool Profile_Not_Sounding() { return Profiling() && Electrode_MeasurementType != 5; }
bool Any_Survey() { return Profiling_or_Mapping == 0 || Profiling_or_Mapping == 1; }
bool Always() { return true; }

// A table entry holds a plain function pointer that takes only the file name. Wrappers like this
// one add the options, read at the moment of writing.
bool Write_Res1D(const std::string& name) { return Save_Res1D(name, Options_ResXDInv_save_phase); }

bool Write_Res2DInv(const std::string& name) {
    return Save_Res2DInv(name, Options_ResXDInv_save_phase, Options_ResXDInv_general_array, Options_Res2DInv_save_remote,
                         Options_GeoFactor_save_exact, Options_ResXDInv_save_topography, Electrodes_Borehole_present);
}

bool Write_Res3DInv(const std::string& name) {
    return Save_Res3DInv(name, Options_ResXDInv_save_phase, Options_ResXDInv_general_array,
                         Options_ResXDInv_save_topography);
}

// These three exports share one writer, which is told the format by name.
bool Write_DC2dInvRes(const std::string& name) { return Save_DCxDInvRes(name, "DC2dInvRes"); }
bool Write_DC2dTree(const std::string& name) { return Save_DCxDInvRes(name, "DC2dTree"); }
bool Write_DC3dInvRes(const std::string& name) { return Save_DCxDInvRes(name, "DC3dInvRes"); }

// y is always on for mapping data.
bool Write_ZOND(const std::string& name) {
    return Save_ZOND(name, DevSettings.CheckBox_ZOND_y || Mapping(), DevSettings.CheckBox_ZOND_z,
                     DevSettings.CheckBox_ZOND_phi, DevSettings.CheckBox_ZOND_Topo);
}

constexpr const char* kDat = "Res1D/Res2DInv/Res3DInv data|*.dat";
constexpr const char* kImager = "ResistivityImager2D data|*.dat";

}  // namespace

const std::vector<Export_Format>& Export_Formats() {
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid. The order of the files in an entry is their writing order. Both
    // ResistivityImager2D files end in .dat; the suffix keeps their proposed names apart, as in
    // line.dat and line_topo.dat.
    static const std::vector<Export_Format> formats = {
        {"Res1D", "File_Save_Res1D", "Save in Res1D format", 306, Sounding_Profile, {{kDat, ".dat", "", Write_Res1D}}},
        {"Res2DInv", "File_Save_Res2Dinv", "Save in Res2DInv format", 3, Profile_Not_Sounding,
         {{kDat, ".dat", "", Write_Res2DInv}}},
        {"Res3DInv", "File_Save_Res3Dinv", "Save in Res3DInv format", 175, Mapping, {{kDat, ".dat", "", Write_Res3DInv}}},
        {"SensInv2D",
         "File_Save_SensInv2D",
         "Save in SensInv2D format",
         110,
         Profiling,
         {{"SensInv2D geometry data|*.gem", ".gem", "", Save_SensInv2D_Geometry},
          {"SensInv2D config data|*.sen", ".sen", "", Save_SensInv2D_Config},
          {"SensInv2D U I data|*.ui", ".ui", "", Save_SensInv2D_UI},
          {"SensInv2D rho data|*.ars", ".ars", "", Save_SensInv2D_Rho},
          {"SensInv2D R data|*.imp", ".imp", "", Save_SensInv2D_R}}},
        {"ResistivityImager2D",
         "File_Save_ResistivityImager2D",
         "Save in ResistivityImager2D format",
         215,
         Profiling,
         {{kImager, ".dat", "", Save_ResistivityImager2D}, {kImager, ".dat", "_topo", Save_ResistivityImager2D_Topo}}},
        {"DC2dInvRes", "File_Save_DC2dInvRes", "Save in DC2dInvRes format", 252, Profiling,
         {{kImager, ".dat", "", Write_DC2dInvRes}}},
        {"DC2dTree", "File_Save_DC2dTree", "Save in DC2dTree format", 253, Mapping, {{kImager, ".dat", "", Write_DC2dTree}}},
        {"DC3dInvRes", "File_Save_DC3dInvRes", "Save in DC3dInvRes format", 254, Mapping,
         {{kImager, ".dat", "", Write_DC3dInvRes}}},
        {"EarthImager",
         "MainMenu_File_Save_AgiEarthImagerURF",
         "Save in EarthImager format",
         307,
         Any_Survey,
         {{"EarthImager URF data|*.urf", ".urf", "", Save_AgiEarthImager_URF},
          {"EarthImager TRN data|*.trn", ".trn", "", Save_AgiEarthImager_TRN}}},
        {"ZOND", "MainMenu_File_Save_ZOND", "Save in ZOND format", 330, Always, {{"ZOND data|*.z2d;*.z3d", "", "", Write_ZOND}}},
    };
    return formats;
}

// Compares the exact text, upper and lower case included. The pointer leads into the static table,
// so the caller must not delete it.
const Export_Format* Export_Format_Find(const std::string& name) {
    for (const Export_Format& f : Export_Formats())
        if (name == f.name) return &f;
    return nullptr;
}

std::string Export_File_Extension(const Export_File_Kind& kind) {
    // Looks at the first character only, so an extension may be empty but not null. The empty one
    // asks ZOND_Extension on each call, because the answer changes with the survey; ".gem" is
    // returned as it stands.
    return *kind.extension ? std::string(kind.extension) : ZOND_Extension();
}
