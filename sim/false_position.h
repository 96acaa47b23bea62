// A root on a bracket, for the analysis's trim and the power system's rpm.
#pragma once

#include <algorithm>
#include <cmath>

namespace airlark {

// Regula falsi with the Illinois rule on a bracket [x0, x1] where f changes
// sign; stops when the bracket or the value is within tolerance. The result
// is always the last point f was evaluated at, so f's side effects describe it.
template <class F>
double FalsePosition(F&& f, double x0, double f0, double x1, double f1, double xTolerance, double fTolerance,
                     int maxIterations)
{
    int side = 0;
    double x = x0;
    for (int i = 0; i < maxIterations; ++i) {
        x = (f0 == f1) ? (x0 + x1) / 2 : x1 - f1 * (x1 - x0) / (f1 - f0);
        if (!(x > std::min(x0, x1) && x < std::max(x0, x1))) x = (x0 + x1) / 2;
        const double fx = f(x);
        if (std::fabs(fx) <= fTolerance || std::fabs(x1 - x0) <= xTolerance) return x;
        if ((fx < 0) == (f1 < 0)) {
            x1 = x;
            f1 = fx;
            if (side == -1) f0 /= 2;
            side = -1;
        } else {
            x0 = x;
            f0 = fx;
            if (side == 1) f1 /= 2;
            side = 1;
        }
    }
    return x;
}

}  // namespace airlark
