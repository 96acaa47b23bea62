// The wing's chord drawn as a strip, leading edge left: the CG, the neutral
// point and the band of CG positions for a static margin of 5 to 15 %, so
// that a modeller sees at a glance where to balance.
#pragma once

#include <optional>

#include <QWidget>

#include "analysis/design.h"

namespace airlark {

class ChordBand : public QWidget {
    Q_OBJECT
public:
    explicit ChordBand(QWidget* parent = nullptr);

    // None: nothing to show (an empty strip).
    void Show(const std::optional<analysis::Balancing>& balancing);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<analysis::Balancing> balancing_;
};

}  // namespace airlark
