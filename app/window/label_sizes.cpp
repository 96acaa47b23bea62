#include "app/window/label_sizes.h"

#include <QLabel>

namespace airlark {

namespace {

constexpr qsizetype kTextsPerLabel = 4096;  // about as many as a long flight shows

}  // namespace

void LabelSizes::SetText(QLabel* label, const QString& text)
{
    if (label->text() == text) return;
    label->setText(text);
    QHash<QString, QSize>& sizes = sizes_[label];
    if (const auto known = sizes.constFind(text); known != sizes.cend()) {
        label->resize(*known);
        return;
    }
    label->adjustSize();
    if (sizes.size() >= kTextsPerLabel) sizes.clear();
    sizes.insert(text, label->size());
}

}  // namespace airlark
