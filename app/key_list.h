// The list of every key, straight from the key table: F1 and
// "Справка → Клавиши управления…".
#pragma once

#include <QDialog>

namespace airlark {

class KeyListDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyListDialog(QWidget* parent = nullptr);
};

}  // namespace airlark
