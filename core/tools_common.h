// System routines of the tools: PC clock, time zone, shell open, mail link, system version name.
#pragma once
#include <string>

#include "platform/system.h"

void Tools_SetLocalTime(int year, int month, int day, int hour, int minute, int second, int ms, bool& ok);
void Tools_TimeZoneBias(int& hours, int& minutes);
void Tools_ShellOpen(const std::string& target);
void Tools_SendMail(const std::string& address, const std::string& subject, const std::string& body);
std::string Tools_WindowsVersionName(bool withNumbers);
// The name for a given version record (what Tools_WindowsVersionName reports for this system).
std::string Tools_WindowsVersionName_Of(const platform::Os_Version& v, bool withNumbers);
std::string Tools_GetField(const std::string& line, int n, char sep);
