// The on-screen coefficient chart: the curves layer, the fixed background
// layer and their colour key (black stands for transparent in both).
#pragma once

#include <QImage>

#include "sim/state.h"

namespace airlark {

inline constexpr int kCurvesWidth = 361;  // Image3, px
inline constexpr int kCurvesHeight = 169;
inline constexpr int kBackgroundWidth = 379;  // Image2, px
inline constexpr int kBackgroundHeight = 169;

// The wing's lift (red) and drag (blue) coefficients from -180 to +180 degrees,
// one pixel per degree and 50 pixels per unit, sampled from the flight's own
// laws. Under the designed laws it depends on WingStallAngle and WingAR only.
QImage CxCyDraw(const Laws& laws, const Parameters& p);

// Axes, ticks, dashed grey grid, angle and coefficient labels, legend.
QImage ChartBackground();

// ARGB32_Premultiplied copy whose black pixels are fully transparent.
QImage BlackAsTransparent(const QImage& image);

}  // namespace airlark
