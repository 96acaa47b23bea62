#include "app/window/label_sizes.h"

#include <QFontMetrics>
#include <QLabel>

namespace airlark {

namespace {

constexpr qsizetype kTextsPerLabel = 4096;  // about as many as a long flight shows
constexpr int kChecked = 16;                // new texts sized both ways before one is trusted

// A label whose size hint is its text's bounding box in a 2000 px wide
// rectangle and its contents margins: plain text on one line, no frame,
// margin, indent or mnemonic.
bool Plain(const QLabel& label)
{
    return label.textFormat() == Qt::PlainText && !label.wordWrap() && label.margin() == 0 && label.indent() < 0 &&
           label.frameWidth() == 0 && label.buddy() == nullptr && label.pixmap().isNull() &&
           !(label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

QSize OneLayout(const QLabel& label, const QString& text)
{
    const QMargins m = label.contentsMargins();
    const int flags = int(label.alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    const QRect br = QFontMetrics(label.font()).boundingRect(0, 0, 2000 - m.left() - m.right(), 2000, flags, text);
    const QSize s =
        QSize(br.width() + m.left() + m.right(), br.height() + m.top() + m.bottom()).expandedTo(label.minimumSize());
    return s.boundedTo(label.maximumSize());
}

}  // namespace

QSize LabelSizes::Measure(QLabel* label, Known& known, const QString& text)
{
    if (known.own || !Plain(*label)) {
        label->adjustSize();
        return label->size();
    }
    const QSize quick = OneLayout(*label, text);
    if (known.checked >= kChecked) return quick;
    label->adjustSize();
    if (label->size() == quick)
        ++known.checked;
    else
        known.own = true;
    return label->size();
}

void LabelSizes::SetText(QLabel* label, const QString& text)
{
    if (label->text() == text) return;
    label->setText(text);
    Known& known = sizes_[label];
    if (const auto size = known.sizes.constFind(text); size != known.sizes.cend()) {
        label->resize(*size);
        return;
    }
    const QSize size = Measure(label, known, text);
    label->resize(size);
    if (known.sizes.size() >= kTextsPerLabel) known.sizes.clear();
    known.sizes.insert(text, size);
}

}  // namespace airlark
