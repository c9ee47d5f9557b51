// The program's command line, argument 1, 2, ... as the program was started (the program's own name left
// out). The forms it knows: "Light" "einschalten" (light mode), "testmodus" "einschalten" (test mode, in
// developer mode only), "reset" (factory reset), and a data file "*.tx0" optionally followed by
// "monitoring". Every comparison is exact and case-sensitive; an argument that matches nothing is ignored.
#pragma once
#include <string>
#include <vector>

extern std::vector<std::string> CommandLine_Args;

// Argument n (from 1); empty beyond the last.
std::string CommandLine_Arg(int n);
// Argument 1 is `first` and argument 2 is `second`.
bool CommandLine_Pair(const std::string& first, const std::string& second);
// The text of argument 1 after its last point is exactly "tx0" (so "DATA.TX0" is no data file).
bool CommandLine_Has_Tx0_File();
