/*
 * Splits text into words, trims and cleans it, and takes file names and paths apart. The routines
 * keep no state, and all but String_Clean_INF_NAN, which edits its argument in place, leave their
 * input alone and return a new string. The path routines work on the text only and share two
 * look-ups, one for the last separator and one for the extension's dot, so name, folder and
 * extension are cut at matching places.
 */
#include "core/tools_text.h"

#include <algorithm>
#include <cctype>

namespace {

size_t Last_Separator(const std::string& path) { return path.find_last_of("/\\"); }

// The last "." of the last path component.
size_t Ext_Dot(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return dot;
    const size_t sep = Last_Separator(name);
    // A dot in a folder name starts no extension: in "run.1/data" the dot is at 3 and the
    // separator at 5.
    if (sep != std::string::npos && sep > dot) return std::string::npos;
    return dot;
}

}  // namespace

// Counts words from 1. A run of separators counts as one, so "  a  b" has "b" as word 2 and empty
// fields are not counted; n below 1 or past the last word gives an empty text.
std::string String_Word_n(const std::string& line, int n, char sep) {
    if (n <= 0) return {};
    size_t i = 0;
    int count = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == sep) ++i;
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && line[i] != sep) ++i;
        if (++count == n) return line.substr(start, i - start);
    }
    return {};
}

bool String_Contains(const std::string& text, const std::string& part) {
    // find would report an empty part at position 0, hence the test first.
    if (text.empty() || part.empty()) return false;
    return text.find(part) != std::string::npos;
}

std::string String_TrimLeft(const std::string& text) {
    const size_t b = text.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : text.substr(b);
}

std::string String_TrimRight(const std::string& text) {
    const size_t e = text.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : text.substr(0, e + 1);
}

std::string String_Trim(const std::string& text, bool upper) {
    std::string s = String_TrimRight(String_TrimLeft(text));
    if (upper) std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

std::string String_to_FileName(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '_';
    return s;
}

// The replacement contains neither word, so each pass removes one and the loop ends. It is as long
// as what it replaces, which keeps columns aligned.
void String_Clean_INF_NAN(std::string& text) {
    for (;;) {
        size_t p = text.find("INF");
        if (p == std::string::npos) p = text.find("NAN");
        if (p == std::string::npos) return;
        text.replace(p, 3, " - ");
    }
}

std::string String_Comma_to_Point(const std::string& text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

std::string Path_FileName(const std::string& path) {
    const size_t sep = Last_Separator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

// The separator stays on the folder, so Path_Folder + Path_FileName gives the path back.
std::string Path_Folder(const std::string& path) {
    const size_t sep = Last_Separator(path);
    return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::string Path_Without_Ext(const std::string& name) {
    const size_t dot = Ext_Dot(name);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string Path_Ext(const std::string& name) {
    const size_t dot = Ext_Dot(name);
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}
