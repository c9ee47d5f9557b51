// Windows-1252 on disk, UTF-8 inside the program; files are written with CR LF and replaced atomically.
#pragma once
#include <string>
#include <vector>

namespace platform {

// Characters that Windows-1252 cannot hold become '?'. The five bytes it leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control codes U+0081 ... both ways, so every byte survives a round trip.
std::string Utf8_to_Cp1252(const std::string& utf8);
std::string Cp1252_to_Utf8(const std::string& cp1252);

// Splits file bytes into lines; accepts CR LF, LF and a lone CR, a last line without end included.
std::vector<std::string> Split_Lines(const std::string& bytes);

// Joins UTF-8 lines into Windows-1252 bytes, every line ended by CR LF.
std::string Lines_to_File_Bytes(const std::vector<std::string>& utf8_lines);

// The temporary file beside `path` that a writer of this process fills before renaming it over `path`.
std::string Temp_File_Path(const std::string& path);

// Writes bytes to Temp_File_Path(path) and renames it over `path`; on failure the old file stays and
// false is returned.
bool Write_File_Atomic(const std::string& path, const std::string& bytes);

// Reads a whole file; false (bytes untouched) when it cannot be opened or read, a folder for instance.
// Never throws.
bool Read_File_Bytes(const std::string& path, std::string& bytes);

}  // namespace platform
