#include "app/files/save_whole.h"

namespace airlark {

bool CommitWhole(QSaveFile& file)
{
    // Not committed, the temporary file goes with the QSaveFile.
    return file.flush() && file.commit();
}

QString SaveWhole(const QString& path, std::string_view text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!CommitWhole(file)) return file.errorString();
    return {};
}

}  // namespace airlark
