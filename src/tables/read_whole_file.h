// Reads a table file, or a packed file beside the tables, whole.
#pragma once

#include <string>

namespace orrimel {

// The file's bytes up to its first zero byte. A file that cannot be opened or read
// gives the empty text: a missing table is not an error.
std::string ReadWholeFile(const std::string& path);

// Every byte of the file, zero bytes included, for a packed file; the empty text when it
// cannot be opened or read, as above.
std::string ReadWholeBinaryFile(const std::string& path);

}  // namespace orrimel
