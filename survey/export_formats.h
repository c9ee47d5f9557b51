// Every export of the program in one table: the File menu builds its export commands from it, batch
// conversion finds its writer here, and the tests walk it. An entry writes one or more files in turn
// (SensInv2D five, ResistivityImager2D and EarthImager two); each file has its save-dialog filter, its
// extension and its writer, which takes the export options the way the File menu passes them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Export_File_Kind {
    const char* filter;       // the save dialog's filter entry, "SensInv2D geometry data|*.gem"
    const char* extension;    // ".gem"; empty when the survey decides (Export_File_Extension)
    const char* name_suffix;  // added to the proposed name before the extension ("_topo"), or ""
    bool (*write)(const std::string& fileName);  // true when the file was written
};

struct Export_Format {
    const char* name;         // "Res2DInv"
    const char* menu_item;    // objectName of the File-menu item
    const char* caption;      // the menu item's caption
    int32_t caption_tag;      // its caption tag (two-language captions)
    bool (*applies)();        // the survey in memory is one this export writes (the item is enabled with data)
    std::vector<Export_File_Kind> files;
};

const std::vector<Export_Format>& Export_Formats();
// nullptr when no export has that name.
const Export_Format* Export_Format_Find(const std::string& name);
// The extension of a file kind for the survey in memory (ZOND: ".z3d" for mapping data, else ".z2d").
std::string Export_File_Extension(const Export_File_Kind& kind);
