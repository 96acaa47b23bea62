// Files written whole or not at all: the text goes to a temporary file that
// is renamed over the old one only when every byte is on the disk.
#pragma once

#include <string_view>

#include <QSaveFile>
#include <QString>

namespace airlark {

// Returns the fault's text, empty on success; on a fault the old file survives.
QString SaveWhole(const QString& path, std::string_view text);

// QSaveFile::commit() after an explicit flush: Qt 6.4's commit() misses a
// write error met while flushing its buffer and renames the cut file over the
// old one. False, with the file's error set, when anything failed; the
// temporary file is then dropped with the QSaveFile.
bool CommitWhole(QSaveFile& file);

}  // namespace airlark
