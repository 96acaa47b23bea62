// The window's files written whole or not at all (fileio/whole_file.h): on a
// fault the old file survives and the reason is told in the language shown.
#pragma once

#include <string_view>

#include <QString>

#include "fileio/whole_file.h"

namespace airlark {

// Returns the fault's text, empty on success.
QString SaveWhole(const QString& path, std::string_view text);

// The path as the system names it, for WholeFileWriter.
std::string FilePath(const QString& path);

}  // namespace airlark
