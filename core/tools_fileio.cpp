#include "core/tools_fileio.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/tools_message.h"
#include "core/tools_number.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

Version_Info_Type Version_Info;

const std::array<const char*, 8> FileIO_Version_Info_Prefix = {
    "* Original data file", "* Program *",   "* Operating system *",
    "* Measuring device *", "* Zelkor *",    "* Communication *",
    "* Battery voltages internal (V) *",     "* Battery voltages external (V) *"};

namespace {

enum class Mode { Closed, Read, Write };

// FileIO_File: the lines of a file read, or the bytes of a file being written.
struct Text_File {
    Mode mode = Mode::Closed;
    std::string path;
    std::vector<std::string> lines;  // read: the whole file, UTF-8
    size_t pos = 0;
    std::ofstream out;               // write: the temporary file beside the target
    std::string tmp_path;
    // Lines by the character in column 3, so a lookup only looks at lines that can match.
    bool indexed = false;
    std::array<std::vector<uint32_t>, 256> by_char;
};

Text_File FileIO_File;

bool Read_Only(const std::string& path) {
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return false;
    const auto w = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (st.permissions() & w) == fs::perms::none || ::access(path.c_str(), W_OK) != 0;
}

void Discard_Write() {
    if (FileIO_File.out.is_open()) FileIO_File.out.close();
    if (!FileIO_File.tmp_path.empty()) {
        std::error_code ec;
        fs::remove(FileIO_File.tmp_path, ec);
        FileIO_File.tmp_path.clear();
    }
}

bool Is_Ascii(const std::string& text) {
    const char* p = text.data();
    size_t n = text.size();
    uint64_t high = 0;
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        high |= w;
    }
    for (; n > 0; ++p, --n) high |= static_cast<unsigned char>(*p);
    return (high & 0x8080808080808080ull) == 0;
}

bool Load_Lines(const std::string& path) {
    std::string bytes;
    if (!platform::Read_File_Bytes(path, bytes)) return false;
    // Line ends are the same bytes in both encodings, so the lines are split first and only those with
    // characters beyond ASCII are converted (a data file has hardly any).
    FileIO_File.lines = platform::Split_Lines(bytes);
    for (std::string& line : FileIO_File.lines)
        if (!Is_Ascii(line)) line = platform::Cp1252_to_Utf8(line);
    FileIO_File.pos = 0;
    FileIO_File.indexed = false;
    return true;
}

// Completes a file being written: the old file is replaced only now.
void Finish_Write() {
    Text_File& f = FileIO_File;
    f.out.flush();
    f.out.close();
    // Some file systems tell of a full disk only when the file is closed.
    const bool good = bool(f.out);
    std::error_code ec;
    if (good) fs::rename(f.tmp_path, f.path, ec);
    if (!good || ec) {
        fs::remove(f.tmp_path, ec);
        f.tmp_path.clear();
        f.mode = Mode::Closed;
        throw FileIO_Error("File >" + f.path + "< could not be written completely; the old file is unchanged");
    }
    f.tmp_path.clear();
}

// A lookup reads the file from its first line, as a reset does.
void Ensure_Read() {
    Text_File& f = FileIO_File;
    if (f.mode == Mode::Write) {
        Finish_Write();
        f.mode = Mode::Closed;
        if (!Load_Lines(f.path)) throw FileIO_Error("File >" + f.path + "< can not be read");
        f.mode = Mode::Read;
    }
    if (f.mode != Mode::Read) throw FileIO_Error("File not open");
}

// Columns count characters of the file, one byte each; the lines here are UTF-8 (made from the file's
// bytes, so every character is whole). Byte offset of the character n characters after offset `from`.
size_t Char_Offset(const std::string& utf8, size_t n, size_t from = 0) {
    size_t i = from;
    for (; n > 0 && i < utf8.size(); --n)
        for (++i; i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;) ++i;
    return i;
}

// Widths count characters of the file, which has one byte per character; the text here is UTF-8.
size_t Chars(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// A key as the file holds it: a character the code page lacks was written as "?", and matches that.
std::string Key_As_In_File(const std::string& key) {
    return platform::Cp1252_to_Utf8(platform::Utf8_to_Cp1252(key));
}

void Build_Index() {
    Text_File& f = FileIO_File;
    for (auto& v : f.by_char) v.clear();
    for (size_t i = 0; i < f.lines.size(); ++i) {
        const size_t col3 = Char_Offset(f.lines[i], 2);
        if (col3 < f.lines[i].size()) f.by_char[static_cast<unsigned char>(f.lines[i][col3])].push_back(uint32_t(i));
    }
    f.indexed = true;
}

// Index of the last line whose text from column 3 begins with key (as in the file); -1 when none.
long Last_Match(const std::string& key) {
    Text_File& f = FileIO_File;
    f.pos = f.lines.size();  // the scan leaves the file at its end
    if (key.empty()) return f.lines.empty() ? -1 : long(f.lines.size()) - 1;
    if (!f.indexed) Build_Index();
    const auto& cands = f.by_char[static_cast<unsigned char>(key[0])];
    for (auto it = cands.rbegin(); it != cands.rend(); ++it) {
        const std::string& line = f.lines[*it];
        const size_t col3 = Char_Offset(line, 2);
        if (line.size() >= col3 + key.size() && line.compare(col3, key.size(), key) == 0) return long(*it);
    }
    return -1;
}

// The line from column (key length + 5) on, when the line is longer than that; one blank off each end.
std::string Value_Text(const std::string& line, const std::string& key) {
    const size_t key_chars = Chars(key);
    if (Chars(line) <= key_chars + 5) return {};
    std::string v = line.substr(Char_Offset(line, key_chars + 4));
    if (Chars(v) > 1 && v.front() == ' ') v.erase(0, 1);
    if (Chars(v) > 1 && v.back() == ' ') v.pop_back();
    return v;
}

bool Lookup(const std::string& key_text, std::string& value) {
    Ensure_Read();
    const std::string key = Key_As_In_File(key_text);
    const long i = Last_Match(key);
    value = i < 0 ? std::string() : Value_Text(FileIO_File.lines[size_t(i)], key);
    return i >= 0;
}

void Write_Key(const std::string& key, const std::string& value) { FileIO_writeln("* " + key + " = " + value); }

std::string Pad_Chars(const std::string& text, size_t width) {
    const size_t n = Chars(text);
    return n >= width ? text : std::string(width - n, ' ') + text;
}

}  // namespace

void FileIO_open(int mode, bool showMessage, const std::string& fileName, bool& ok) {
    if (mode != 0 && mode != 1) return;
    Text_File& f = FileIO_File;
    Discard_Write();  // an operation that ended without closing leaves nothing behind
    f.mode = Mode::Closed;
    f.lines.clear();
    f.indexed = false;
    f.path = fileName;
    if (mode == 1) {
        std::error_code ec;
        ok = fs::is_regular_file(fileName, ec) && Load_Lines(fileName);
        if (ok) f.mode = Mode::Read;
        if (!ok && showMessage)
            Message_Problem_EN_DE("File >" + fileName + "< does not exist", "Datei >" + fileName + "< existiert nicht");
        return;
    }
    ok = false;
    std::error_code ec;
    if (!fs::is_directory(fileName, ec) && !Read_Only(fileName)) {
        f.tmp_path = platform::Temp_File_Path(fileName);
        f.out.open(f.tmp_path, std::ios::binary | std::ios::trunc);
        ok = f.out.is_open();
        if (!ok) f.tmp_path.clear();
    }
    if (ok) f.mode = Mode::Write;
    if (!ok && showMessage)
        Message_Problem_EN_DE("File >" + fileName + "< can not be written",
                              "Datei >" + fileName + "< kann nicht beschrieben werden");
}

void FileIO_close() {
    Text_File& f = FileIO_File;
    if (f.mode == Mode::Write) Finish_Write();
    f.mode = Mode::Closed;
    f.lines.clear();
    f.lines.shrink_to_fit();
    f.indexed = false;
    for (auto& v : f.by_char) std::vector<uint32_t>().swap(v);
}

void FileIO_reset() {
    Ensure_Read();
    FileIO_File.pos = 0;
}

bool FileIO_eof() {
    const Text_File& f = FileIO_File;
    if (f.mode == Mode::Closed) throw FileIO_Error("File not open");
    return f.mode == Mode::Write || f.pos >= f.lines.size();
}

bool FileIO_exists(const std::string& fileName) {
    std::error_code ec;
    if (!fs::is_regular_file(fileName, ec)) return false;
    std::ifstream in(fileName, std::ios::binary);
    return in.is_open();
}

bool FileIO_writable(const std::string& fileName) {
    std::error_code ec;
    if (fs::is_directory(fileName, ec) || Read_Only(fileName)) return false;
    // Appending opens without emptying, and creates a file that is not there yet.
    std::ofstream out(fileName, std::ios::binary | std::ios::app);
    return out.is_open();
}

void FileIO_writeln(const std::string& text) {
    Text_File& f = FileIO_File;
    if (f.mode != Mode::Write) throw FileIO_Error("File not open for output");
    if (Is_Ascii(text)) {
        f.out.write(text.data(), std::streamsize(text.size()));
    } else {
        const std::string bytes = platform::Utf8_to_Cp1252(text);
        f.out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    f.out.write("\r\n", 2);
    if (!f.out) throw FileIO_Error("File >" + f.path + "< can not be written");
}

void FileIO_readln(std::string& text) {
    Text_File& f = FileIO_File;
    if (f.mode != Mode::Read) throw FileIO_Error("File not open for input");
    text = f.pos < f.lines.size() ? f.lines[f.pos++] : std::string();
}

namespace {

// "* " + name + " ", filled with stars to 124 characters (197 for "Data"); a longer one has no stars.
std::string Section_Header(const std::string& name) {
    const size_t total = name == "Data" ? 197 : 124;
    std::string line = "* " + name + " ";
    const size_t n = Chars(line);
    if (n < total) line.append(total - n, '*');
    return line;
}

}  // namespace

void FileIO_write_Section_Header(const std::string& name) { FileIO_writeln(Section_Header(name)); }

bool FileIO_Is_Section_Header(const std::string& line) {
    if (line.size() < 3 || line.compare(0, 2, "* ") != 0) return false;
    // The blank behind the name is the last character that is no star: the last one when there are none.
    size_t blank = line.size() - 1;
    if (line.back() == '*') blank = line.find_last_not_of('*');
    if (blank == std::string::npos || blank < 2 || line[blank] != ' ') return false;
    return Section_Header(line.substr(2, blank - 2)) == line;
}

void FileIO_Readwrite_Integer(int direction, const std::string& key, int32_t& value, int width, int32_t def) {
    if (direction == 0) {
        Write_Key(key, Int_to_String(value, width));
    } else if (direction == 1) {
        std::string text;
        Lookup(key, text);
        value = String_to_Int(text, def);
    }
}

namespace {

template <typename T>
void Readwrite_Real(int direction, const std::string& key, T& value, int width, int decimals, T def) {
    if (direction == 0) {
        Write_Key(key, Real_to_String(double(value), width, decimals));
    } else if (direction == 1) {
        std::string text;
        Lookup(key, text);
        value = T(String_to_Real(text, true, double(def)));
    }
}

}  // namespace

void FileIO_Readwrite_Single(int direction, const std::string& key, float& value, int width, int decimals,
                             float def) {
    Readwrite_Real(direction, key, value, width, decimals, def);
}

void FileIO_Readwrite_Real(int direction, const std::string& key, double& value, int width, int decimals,
                           double def) {
    Readwrite_Real(direction, key, value, width, decimals, def);
}

void FileIO_Readwrite_Boolean(int direction, const std::string& key, bool& value, bool def) {
    if (direction == 0) {
        Write_Key(key, value ? "1" : "0");
    } else if (direction == 1) {
        std::string text;
        Lookup(key, text);
        // Two different defaults tell an unparsable text from any integer, INT32_MIN included.
        const int32_t n = String_to_Int(text, 0);
        value = n != String_to_Int(text, 1) ? def : n == 1;
    }
}

void FileIO_Readwrite_String(int direction, const std::string& key, std::string& value, int width) {
    if (direction == 0) {
        Write_Key(key, width <= 0 ? value : Pad_Chars(value.empty() ? "-" : value, size_t(width)));
    } else if (direction == 1) {
        Lookup(key, value);
    }
}

void FileIO_read_Value(const std::string& key, std::string& value) { Lookup(key, value); }

void FileIO_find_Key_Line(int& lineNumber, const std::string& key_text, std::string& value) {
    Ensure_Read();
    const std::string key = Key_As_In_File(key_text);
    const long i = Last_Match(key);
    lineNumber = int(i + 1);
    value = i < 0 ? std::string() : Value_Text(FileIO_File.lines[size_t(i)], key);
}

void FileIO_find_Prefix_after(int lineNumber, const std::string& prefix, std::string& rest) {
    Ensure_Read();
    const Text_File& f = FileIO_File;
    rest.clear();
    for (size_t i = f.lines.size(); i > size_t(std::max(lineNumber, 0)); --i) {
        const std::string& line = f.lines[i - 1];
        if (line.compare(0, prefix.size(), prefix) == 0) {
            rest = line.substr(prefix.size());
            break;
        }
    }
    FileIO_File.pos = f.lines.size();
}

void FileIO_Version_Info_Line(int lineNumber, int kind, std::string& line) {
    line.clear();
    if (kind < 0 || kind >= int(FileIO_Version_Info_Prefix.size())) return;
    const std::string prefix = FileIO_Version_Info_Prefix[size_t(kind)];
    std::string rest;
    FileIO_find_Prefix_after(lineNumber, prefix, rest);
    if (!rest.empty()) line = prefix + rest;
}

void FileIO_Clear_Version_Info() {
    Version_Info.present = false;
    for (auto& l : Version_Info.lines) l.clear();
}

void FileIO_Read_Version_Info() {
    FileIO_Clear_Version_Info();
    int header = 0;
    std::string value;
    FileIO_find_Key_Line(header, "Version info of original tx0 file *", value);
    if (header > 0 && !value.empty()) {
        // A file saved from a read file: its block names the first file.
        for (int k = 0; k < 8; ++k) {
            FileIO_Version_Info_Line(header, k, Version_Info.lines[size_t(k)]);
            if (!Version_Info.lines[size_t(k)].empty()) Version_Info.present = true;
        }
        return;
    }
    // A file saved from fresh data: its own data-file line becomes the "original" line. The line of a
    // part file ("* Data file is a part ...") also begins so, but names no file: it never counts.
    const std::string head = "* Data file", part = "* Data file is a part";
    const std::vector<std::string>& lines = FileIO_File.lines;
    for (size_t i = lines.size(); i-- > 0;) {
        const std::string& l = lines[i];
        if (l.compare(0, head.size(), head) == 0 && l.compare(0, part.size(), part) != 0) {
            Version_Info.lines[0] = "* Original d" + l.substr(3);
            break;
        }
    }
    FileIO_File.pos = lines.size();
    FileIO_find_Key_Line(header, "Version info *", value);
    Version_Info.present = header > 0;
    if (Version_Info.present)
        for (int k = 1; k < 8; ++k) FileIO_Version_Info_Line(header, k, Version_Info.lines[size_t(k)]);
}
