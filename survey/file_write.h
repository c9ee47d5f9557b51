// Writing one whole file through the line I/O so that it is complete or not there at all: the old file
// is replaced only when every line is written, and a failure says so in plain words.
#pragma once
#include <functional>
#include <string>

// Opens file_name for writing (with the line I/O's "can not be written" box on failure), runs write, and
// closes the file, which puts it in place. When write or the close fails, the new text is dropped, the
// old file stays as it was, and a box says so. True when the file is complete.
bool File_Write_Complete(const std::string& file_name, const std::function<void()>& write);
