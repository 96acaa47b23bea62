// Labels that size themselves to their text, as the design's labels do.
// Sizing lays a label's text out three times over, and the readouts change
// every frame, mostly back to texts shown before: each label's size for each
// text is remembered (fonts and style stay as built; Forget() if they change).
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
    std::unordered_map<const QLabel*, QHash<QString, QSize>> sizes_;
};

}  // namespace airlark
