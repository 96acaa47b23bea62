// One curve of a time plot, drawn column by column: a pixel column gets the
// vertical span from the row of the sample before over its own samples'
// rows, so a redraw costs the same whatever the number of samples. Where two
// samples are not joined (an angle wrapped from +180° to -180°) the line
// breaks: one span ends at the first and the next begins at the second.
#pragma once

#include <algorithm>
#include <cmath>

namespace airlark {

// Whether a line joins two values of a quantity that wraps round every
// period (0: one that does not wrap): a step of more than half a turn is the
// wrap, not the flight.
inline bool Joined(double from, double to, double period)
{
    return period == 0 || !(std::fabs(to - from) > period / 2);
}

struct RowSpan {
    int lo = 0, hi = 0;  // rows, lo <= hi
};

class PlotTrace {
public:
    // The first sample.
    void Begin(int column, int row)
    {
        column_ = column;
        span_ = {row, row};
        last_ = row;
    }

    // The next sample, at or right of the one before; paint(column, span)
    // gets every span that is complete.
    template <typename Paint>
    void Add(int column, int row, bool joined, Paint&& paint)
    {
        if (column != column_ || !joined) {
            paint(column_, span_);
            column_ = column;
            span_ = joined ? RowSpan{last_, last_} : RowSpan{row, row};
        }
        span_.lo = std::min(span_.lo, row);
        span_.hi = std::max(span_.hi, row);
        last_ = row;
    }

    // After the last sample.
    template <typename Paint>
    void End(Paint&& paint) const
    {
        paint(column_, span_);
    }

private:
    int column_ = 0;
    RowSpan span_;
    int last_ = 0;  // the row of the sample before
};

}  // namespace airlark
