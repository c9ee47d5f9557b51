// Data-file line I/O (Unit_Tools_FileIO): the one text file through which data files, exports and other
// text files are written and read, its key lines, section headers and the version-info block.
//
// Key line: "* " + key + " = " + value. A lookup scans the whole file and the last matching line wins;
// a key matches every line whose text from column 3 begins with it. Columns count the file's characters
// (Windows-1252, one byte each), not the UTF-8 bytes of the text in the program. The file is read once when opened,
// so lookups do not go back to the disk. A written file replaces the old one only when it is complete.
#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

// An I/O error after a successful open (file not open, disk full, rename failed): ends the operation.
class FileIO_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Version_Info_Type {
    bool present = false;
    std::array<std::string, 8> lines;  // whole lines of the kinds below, or empty
};
extern Version_Info_Type Version_Info;

// Prefixes of the version-info kinds 0..7, compared from column 1.
extern const std::array<const char*, 8> FileIO_Version_Info_Prefix;

// mode 1 read, mode 0 write (the file is replaced at FileIO_close); other modes do nothing.
void FileIO_open(int mode, bool showMessage, const std::string& fileName, bool& ok);
void FileIO_close();
void FileIO_reset();  // read again from the first line (a file being written is completed first)
bool FileIO_eof();
bool FileIO_exists(const std::string& fileName);
bool FileIO_writable(const std::string& fileName);  // never empties an existing file

void FileIO_writeln(const std::string& text);
void FileIO_readln(std::string& text);  // empty at the end of the file
void FileIO_write_Section_Header(const std::string& name);
// true when the line is one that FileIO_write_Section_Header writes, for whatever name.
bool FileIO_Is_Section_Header(const std::string& line);

// direction 0 write, 1 read, anything else nothing.
void FileIO_Readwrite_Integer(int direction, const std::string& key, int32_t& value, int width, int32_t def);
void FileIO_Readwrite_Single(int direction, const std::string& key, float& value, int width, int decimals,
                             float def);
void FileIO_Readwrite_Real(int direction, const std::string& key, double& value, int width, int decimals,
                           double def);
void FileIO_Readwrite_Boolean(int direction, const std::string& key, bool& value, bool def);
void FileIO_Readwrite_String(int direction, const std::string& key, std::string& value, int width);

void FileIO_read_Value(const std::string& key, std::string& value);
// lineNumber: 1-based line of the last match, 0 when none.
void FileIO_find_Key_Line(int& lineNumber, const std::string& key, std::string& value);
void FileIO_find_Prefix_after(int lineNumber, const std::string& prefix, std::string& rest);
void FileIO_Version_Info_Line(int lineNumber, int kind, std::string& line);
void FileIO_Clear_Version_Info();
void FileIO_Read_Version_Info();
