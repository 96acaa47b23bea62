// The list of every key, straight from the key table: F1 and
// "Справка → Клавиши управления…".
#pragma once

#include <QDialog>

#include "input/key_table.h"

namespace airlark {

class KeyListDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyListDialog(QWidget* parent = nullptr);

    // What a key does, in the language shown.
    static QString What(input::KeyAction action);
};

}  // namespace airlark
