#pragma once
// The calculation methods text "methods.txt": a plain text of lines that the
// methods dialog shows from a chosen line on.

#include <string>

namespace roz {

inline constexpr const char* kMethodsFileName = "methods.txt";
inline constexpr const char* kMethodsNotFound = "File 'methods.txt' not found!";

// The text from line v (counted from 1) to the end, every line followed by a
// line feed; the result is the number of lines of the file. When the file
// cannot be read, is empty or has fewer than v lines, text is
// "File 'methods.txt' not found!" and the result is the number of lines read
// before the failure. Lines may end in LF or CR LF; text is UTF-8 (a file in
// Windows-1252 is converted).
int ShowMethodsFrom(const std::string& path, int v, std::string& text);

}  // namespace roz
