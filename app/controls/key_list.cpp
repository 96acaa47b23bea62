#include "app/controls/key_list.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/controls/key_control.h"

namespace airlark {

KeyListDialog::KeyListDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("KeyListDialog");
    setWindowTitle(tr("Клавиши управления"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    int row = 0;
    const auto addRow = [&](const QKeySequence& keys, const QString& what) {
        auto* key = new QLabel(keys.toString(QKeySequence::NativeText));
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        grid->addWidget(key, row, 0);
        grid->addWidget(new QLabel(what), row, 1);
        ++row;
    };
    for (const input::KeyBinding& b : input::kKeys) addRow(KeyControl::Key(b), What(b.action));
    // The guide's key is the menu's shortcut, not one of the flight's keys.
    addRow(QKeySequence(Qt::SHIFT | Qt::Key_F1), tr("руководство"));
    auto* note = new QLabel(tr("Клавиши действуют, какой бы элемент окна ни был в фокусе."));
    note->setWordWrap(true);
    auto* field =
        new QLabel(tr("На аэродроме («Полёт → Аэродром») модель взлетает с полосы или с руки "
                      "(«Полёт → Запуск с руки»); после касания видна оценка посадки, "
                      "после аварии пробел начинает снова у начала полосы."));
    field->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addWidget(field);
    layout->addWidget(buttons);
}

QString KeyListDialog::What(input::KeyAction action)
{
    using A = input::KeyAction;
    switch (action) {
    case A::ElevatorNoseDown: return tr("руль высоты на пикирование, 0,5° (ручка от себя)");
    case A::ElevatorNoseUp: return tr("руль высоты на кабрирование, 0,5° (ручка на себя)");
    case A::ThrottleUp: return tr("газ +5 %");
    case A::ThrottleDown: return tr("газ −5 %");
    case A::StartOrPause:
        return tr("«Пуск»; в полёте пауза и продолжение; после аварии на аэродроме — снова у начала полосы");
    case A::Stop: return tr("«Стоп»: модель на место старта");
    case A::StaticCamera: return tr("статичная камера");
    case A::FollowingCamera: return tr("следящая камера");
    case A::Osd: return tr("OSD включить или выключить");
    case A::Vectors: return tr("силы и скорости включить или выключить");
    case A::Gravity: return tr("гравитация включить или выключить");
    case A::ThrustAxis: return tr("ось винта включить или выключить");
    case A::Gust: return tr("порыв ветра (Полёт → Ветер…)");
    case A::ReplayHold: return tr("повтор полёта: остановить и продолжить");
    case A::ReplaySlower: return tr("повтор полёта медленнее (¼× … 8×)");
    case A::ReplayFaster: return tr("повтор полёта быстрее");
    case A::ReplayBack: return tr("повтор полёта на 10 с назад");
    case A::ReplayForward: return tr("повтор полёта на 10 с вперёд");
    case A::InstantReplay: return tr("повтор последних 10 с полёта, затем полёт с того же места");
    case A::KeyList: return tr("этот список клавиш");
    }
    return {};
}

}  // namespace airlark
