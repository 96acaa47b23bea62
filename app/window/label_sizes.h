// Labels that size themselves to their text, as the design's labels do.
// Sizing lays a label's text out three times over, and the readouts change
// every frame, mostly back to texts shown before: each label's size for each
// text is remembered (fonts and style stay as built; Forget() if they change).
// A new text of a plain one-line label is measured with one layout, as the
// label's own size hint would measure it; the first texts of each label are
// also sized the label's way, and a label whose sizes differ keeps that way.
#pragma once

#include <unordered_map>

#include <QHash>
#include <QSize>
#include <QString>

class QLabel;

namespace airlark {

class LabelSizes {
public:
    // The label's text and size, as setText and adjustSize would leave them.
    void SetText(QLabel* label, const QString& text);
    void Forget() { sizes_.clear(); }

private:
    struct Known {
        QHash<QString, QSize> sizes;
        int checked = 0;   // new texts measured both ways, all alike
        bool own = false;  // measured otherwise: only adjustSize
    };
    QSize Measure(QLabel* label, Known& known, const QString& text);
    std::unordered_map<const QLabel*, Known> sizes_;
};

}  // namespace airlark
