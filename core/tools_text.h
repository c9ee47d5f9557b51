// Token, trimming, file-name and path routines on text.
#pragma once
#include <string>

std::string String_Word_n(const std::string& line, int n, char sep);
bool String_Contains(const std::string& text, const std::string& part);
std::string String_TrimLeft(const std::string& text);
std::string String_TrimRight(const std::string& text);
std::string String_Trim(const std::string& text, bool upper);
std::string String_to_FileName(const std::string& text);
void String_Clean_INF_NAN(std::string& text);
std::string String_Comma_to_Point(const std::string& text);

// Paths: both "/" and "\" separate folders, so paths written on either platform split alike.
std::string Path_FileName(const std::string& path);
std::string Path_Folder(const std::string& path);
std::string Path_Without_Ext(const std::string& name);
std::string Path_Ext(const std::string& name);
