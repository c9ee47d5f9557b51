// Two-language captions (Unit_Sprache_Velmora). A control that needs a translated caption carries a
// number in its dynamic property "tag" (int); Sprache_Labels holds the English and German caption of
// each number, and Sprache_Set puts the captions of one language into every window at once.
//
// Tag 0 (or no property) means the control is not translated; 1..418 select an entry; any other value
// is a design error. A window's own tag is never read: the walk covers what a window holds, not the
// window itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/range_array.h"

class QObject;
class QWidget;

struct Sprache_Labels_Type {
    std::string English;
    std::string German;
};

constexpr int Sprache_Tag_max = 418;

// An entry that is never filled holds two empty texts.
using Sprache_Labels_Table = RangeArray<Sprache_Labels_Type, 1, Sprache_Tag_max>;
extern Sprache_Labels_Table Sprache_Labels;

// Empties the table and fills it; called once at program start before the first Sprache_Set.
void Sprache_Init();
void Sprache_Label_Set(int tag, const std::string& english, const std::string& german);

// Tags whose entry is empty in both languages on purpose (a control carrying one loses its caption);
// the table's comment says which and why.
bool Sprache_Label_Empty_Allowed(int tag);

// Set by the main window: renews its caption and menus (_Form_main_Caption_and_Menus with the current
// file name and data flag). nullptr: nothing to renew.
extern void (*Sprache_Caption_and_Menus_hook)();

// ProgrammSprache := language; every tagged control of every window gets the caption of that language
// (German for any value but 0); then the caption-and-menu hook, and "Program options"/"Language" is
// written with Ini_read left at 0. A tag outside 1..418 shows "Wrong tag = <tag>" and ends everything
// at once: captions set before it stay, the hook is not called and nothing is stored.
// Throws Ini_Error when the INI file cannot be written.
void Sprache_Set(uint8_t language);

// text := German when ProgrammSprache is not 0, else English. (The returning Sprache_Text of
// core/tools_message.h, which the message boxes use, reads any value but 1 as English.)
void Sprache_Text(const std::string& english, const std::string& german, std::string& text);

// What Sprache_Set would find wrong in a window and the windows it holds: a tag outside 1..418, or a tag
// whose German caption is empty (unless Sprache_Label_Empty_Allowed). One line per control, naming it
// by its objectName path. Call after Sprache_Init.
std::vector<std::string> Sprache_Check_Window(QWidget* window);
// The same for every window of the application.
std::vector<std::string> Sprache_Check_All_Windows();
