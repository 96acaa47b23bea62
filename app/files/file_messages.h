// What the window tells about files: the system's reason in the language
// shown, and message boxes that show a file's text as text, never as markup.
#pragma once

#include <cstddef>

#include <QMessageBox>
#include <QString>

#include "fileio/regular_file.h"
#include "fileio/whole_file.h"

namespace airlark {

// errno's meaning in the language shown ("No space left on device").
QString SystemErrorText(int error);

// Why a file could not be read; maxText names its limit ("1 ГБ").
QString ReadFaultText(const RegularFile& file, const QString& maxText);

// Why a file could not be written whole; "" for none.
QString WriteFaultText(const WriteFault& fault);

// A message box whose text is plain text, whatever it holds (a name or a
// line from a file may look like HTML). Not yet shown; deleted on close.
QMessageBox* PlainMessage(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);

// The same, modal, shown until closed.
void WarnPlain(QWidget* parent, const QString& title, const QString& text);

}  // namespace airlark
