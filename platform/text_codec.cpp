#include "platform/text_codec.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 marks the five unassigned bytes.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void Append_Utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The length of the run of ASCII bytes at the start of `p`, eight bytes at a time where it can.
size_t Ascii_Prefix(const char* p, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ull) break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
    return i;
}

}  // namespace

std::string Cp1252_to_Utf8(const std::string& in) {
    const size_t ascii = Ascii_Prefix(in.data(), in.size());
    if (ascii == in.size()) return in;
    std::string out;
    out.reserve(in.size() + in.size() / 8);
    out.append(in, 0, ascii);
    for (size_t i = ascii; i < in.size();) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            const size_t n = Ascii_Prefix(in.data() + i, in.size() - i);
            out.append(in, i, n);
            i += n;
            continue;
        }
        ++i;
        if (c < 0xA0) {
            const char32_t cp = kHigh[c - 0x80];
            Append_Utf8(out, cp ? cp : char32_t(c));
        } else {
            Append_Utf8(out, char32_t(c));
        }
    }
    return out;
}

std::string Utf8_to_Cp1252(const std::string& in) {
    const size_t ascii = Ascii_Prefix(in.data(), in.size());
    if (ascii == in.size()) return in;
    std::string out;
    out.reserve(in.size());
    out.append(in, 0, ascii);
    for (size_t i = ascii; i < in.size();) {
        const unsigned char c = in[i];
        char32_t cp;
        size_t len;
        if (c < 0x80) {
            const size_t n = Ascii_Prefix(in.data() + i, in.size() - i);
            out.append(in, i, n);
            i += n;
            continue;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < in.size()) {
            cp = ((c & 0x1F) << 6) | (in[i + 1] & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < in.size()) {
            cp = ((c & 0x0F) << 12) | ((in[i + 1] & 0x3F) << 6) | (in[i + 2] & 0x3F);
            len = 3;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < in.size()) {
            cp = 0x10000;  // outside the code page whatever it is
            len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        i += len;
        // The five bytes the code page leaves unassigned were read as the control codes of the same
        // number (U+0081 ...); they go back as those bytes, so a rewrite keeps them.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || (cp < 0xA0 && kHigh[cp - 0x80] == 0)) {
            out += char(cp);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] == cp) {
                mapped = char(0x80 + k);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

std::vector<std::string> Split_Lines(const std::string& bytes) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    // The next CR and the next LF, each looked for again only once passed.
    auto find = [end](const char* from, char c) {
        const void* hit = from < end ? std::memchr(from, c, size_t(end - from)) : nullptr;
        return hit ? static_cast<const char*>(hit) : end;
    };
    size_t count = 1;
    for (const char* p = find(begin, '\n'); p != end; p = find(p + 1, '\n')) ++count;
    std::vector<std::string> lines;
    lines.reserve(count);
    const char* start = begin;
    const char* cr = find(begin, '\r');
    const char* lf = find(begin, '\n');
    while (start < end) {
        if (cr < start) cr = find(start, '\r');
        if (lf < start) lf = find(start, '\n');
        const char* e = std::min(cr, lf);
        if (e == end) {
            lines.emplace_back(start, end);  // a last line without its end
            break;
        }
        lines.emplace_back(start, e);
        start = e + (*e == '\r' && e + 1 < end && e[1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string Lines_to_File_Bytes(const std::vector<std::string>& utf8_lines) {
    std::string out;
    for (const auto& l : utf8_lines) {
        out += Utf8_to_Cp1252(l);
        out += "\r\n";
    }
    return out;
}

std::string Temp_File_Path(const std::string& path) { return path + ".tmp~" + std::to_string(::getpid()); }

bool Write_File_Atomic(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const std::string tmp = Temp_File_Path(path);
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(bytes.data(), std::streamsize(bytes.size()));
        f.flush();
        if (!f) {
            f.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// C stdio rather than a stream: a stream's buffer throws on a read error (a folder opens, then fails to
// read), and a reader must give "cannot be read", never an exception.
bool Read_File_Bytes(const std::string& path, std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string data;
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (ok) bytes = std::move(data);
    return ok;
}

}  // namespace platform
