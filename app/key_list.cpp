/*
 * Builds a dialog from the key table at construction, one grid row per entry with the bold key
 * beside its meaning, so a new table entry appears here without a change to the layout code.
 */
#include "key_list.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "key_control.h"

namespace airlark {

KeyListDialog::KeyListDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("KeyListDialog");
    setWindowTitle(QStringLiteral("Клавиши управления"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const input::KeyBinding& b : input::kKeys) {
        auto* key = new QLabel(KeyControl::Key(b).toString(QKeySequence::NativeText));
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        grid->addWidget(key, row, 0);
        // The length goes along with the pointer, so the text need not end in a zero byte.
        grid->addWidget(new QLabel(QString::fromUtf8(b.what.data(), qsizetype(b.what.size()))), row, 1);
        ++row;
    }
    auto* note = new QLabel(QStringLiteral("Клавиши действуют, какой бы элемент окна ни был в фокусе."));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    // Close has the reject role, so the box emits rejected for it, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

}  // namespace airlark
