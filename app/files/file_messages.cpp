#include "app/files/file_messages.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

namespace airlark {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("FileMessages", text);
}

}  // namespace

QString SystemErrorText(int error)
{
    // The faults a user can meet and act on; the rest in the system's words.
    switch (error) {
    case ENOSPC: return Tr(QT_TRANSLATE_NOOP("FileMessages", "на устройстве не осталось места"));
    case EDQUOT: return Tr(QT_TRANSLATE_NOOP("FileMessages", "исчерпана дисковая квота"));
    case EFBIG: return Tr(QT_TRANSLATE_NOOP("FileMessages", "файл слишком велик"));
    case EROFS: return Tr(QT_TRANSLATE_NOOP("FileMessages", "файловая система только для чтения"));
    case EACCES:
    case EPERM: return Tr(QT_TRANSLATE_NOOP("FileMessages", "нет доступа"));
    case ENOENT: return Tr(QT_TRANSLATE_NOOP("FileMessages", "нет такого файла или каталога"));
    case EISDIR: return Tr(QT_TRANSLATE_NOOP("FileMessages", "это каталог"));
    case EIO: return Tr(QT_TRANSLATE_NOOP("FileMessages", "ошибка ввода-вывода"));
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString ReadFaultText(const RegularFile& file, const QString& maxText)
{
    switch (file.fault) {
    case RegularFile::Fault::None: return {};
    case RegularFile::Fault::Unreadable: return SystemErrorText(file.error);
    case RegularFile::Fault::NotRegular:
        return Tr(QT_TRANSLATE_NOOP("FileMessages", "это не обычный файл (канал, устройство или каталог)"));
    case RegularFile::Fault::TooLarge: return Tr(QT_TRANSLATE_NOOP("FileMessages", "файл больше %1")).arg(maxText);
    }
    return {};
}

QString WriteFaultText(const WriteFault& fault)
{
    switch (fault.kind) {
    case WriteFault::Kind::None: return {};
    case WriteFault::Kind::NulInPath: return Tr(QT_TRANSLATE_NOOP("FileMessages", "в имени файла есть символ NUL"));
    case WriteFault::Kind::NotRegular:
        return Tr(
            QT_TRANSLATE_NOOP("FileMessages", "это не обычный файл (канал, устройство или каталог), он не заменён"));
    case WriteFault::Kind::ReadOnly:
        return Tr(QT_TRANSLATE_NOOP("FileMessages", "файл только для чтения, он не заменён"));
    case WriteFault::Kind::HardLinked:
        return Tr(QT_TRANSLATE_NOOP(
                      "FileMessages",
                      "у файла несколько имён (жёстких ссылок: %1), новый файл разделил бы их; он не заменён"))
            .arg(fault.links);
    case WriteFault::Kind::System: return SystemErrorText(fault.error);
    }
    return {};
}

QMessageBox* PlainMessage(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    auto* box = new QMessageBox(icon, title, QString(), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void WarnPlain(QWidget* parent, const QString& title, const QString& text)
{
    PlainMessage(QMessageBox::Warning, title, text, parent)->exec();
}

}  // namespace airlark
