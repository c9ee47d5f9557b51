/*
 * Answers questions about the stored start arguments by position; both tests read through the
 * range-checked accessor, so a missing argument simply compares as an empty string.
 */
#include "app/command_line.h"

std::vector<std::string> CommandLine_Args;

std::string CommandLine_Arg(int n) {
    if (n < 1 || n > int(CommandLine_Args.size())) return {};
    return CommandLine_Args[size_t(n - 1)];
}

bool CommandLine_Pair(const std::string& first, const std::string& second) {
    return CommandLine_Arg(1) == first && CommandLine_Arg(2) == second;
}

bool CommandLine_Has_Tx0_File() {
    const std::string a = CommandLine_Arg(1);
    const size_t dot = a.rfind('.');
    return dot != std::string::npos && a.compare(dot + 1, std::string::npos, "tx0") == 0;
}
