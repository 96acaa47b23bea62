#include "app/window/control_hints.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>

#include "cockpit/control_table.h"

namespace airlark::design {

namespace {

// A control of the window's form; the air's, the airfield's and the menus'
// rows are shown elsewhere.
constexpr bool OnTheForm(const ControlRow& c)
{
    return c.kind == ControlKind::ScrollBar || c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox ||
           c.kind == ControlKind::RadioButton;
}

constexpr Control ControlOf(const ControlRow& c)
{
    switch (c.kind) {
    case ControlKind::ScrollBar: return Bar(c.number);
    case ControlKind::Button: return Button(c.number);
    case ControlKind::CheckBox: return Check(c.number);
    default: return Radio(c.number);
    }
}

constexpr int kHintCount = CountOf([](const ControlRow& c) { return OnTheForm(c) && !c.hint.text.empty(); });
constexpr int kResetCount = CountOf([](const ControlRow& c) { return c.resets != Bar{}; });

constexpr std::array<ControlHint, kHintCount> Hints()
{
    std::array<ControlHint, kHintCount> out{};
    std::size_t n = 0;
    for (const ControlRow& c : kControls)
        if (OnTheForm(c) && !c.hint.text.empty()) out[n++] = {ControlOf(c), c.hint.text.data()};
    return out;
}

constexpr std::array<ResetHint, kResetCount> Resets()
{
    std::array<ResetHint, kResetCount> out{};
    std::size_t n = 0;
    for (const ControlRow& c : kControls)
        if (c.resets != Bar{}) out[n++] = {Button(c.number), c.resets};
    return out;
}

constexpr auto kHints = Hints();
constexpr auto kResets = Resets();

}  // namespace

const char* const kTypeValueHint = QT_TRANSLATE_NOOP("TForm1", "Введите число и нажмите Enter; Esc — отмена");

std::span<const ControlHint> ControlHints()
{
    return kHints;
}
std::span<const ResetHint> ResetHints()
{
    return kResets;
}

QString HintOf(ControlKind kind, int number)
{
    const ControlRow* c = RowOfControl(kind, number);
    if (!c || c->hint.text.empty()) return QString();
    return QCoreApplication::translate(c->hint.context.data(), c->hint.text.data());
}

}  // namespace airlark::design
