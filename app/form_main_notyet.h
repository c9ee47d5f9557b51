// The plain word of a command whose work comes with a later version: a menu item is never silently
// without effect.
#pragma once
#include <string>

// Information "<what> is not available yet in this version of Velmora." in the user's language.
void Form_Main_Not_Available_Yet(const std::string& what_en, const std::string& what_de);
