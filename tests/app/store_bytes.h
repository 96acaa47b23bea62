// A settings store's bytes, read and written as they are.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace airlark::testing {

inline QByteArray Slurp(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline void Spill(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

}  // namespace airlark::testing
