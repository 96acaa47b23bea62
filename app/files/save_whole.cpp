#include "app/files/save_whole.h"

#include <QFile>

#include "app/files/file_messages.h"

namespace airlark {

std::string FilePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString SaveWhole(const QString& path, std::string_view text)
{
    return WriteFaultText(WriteWholeFile(FilePath(path), text));
}

}  // namespace airlark
