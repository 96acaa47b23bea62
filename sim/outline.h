// The model's drawn outlines in their own frames, and the fuselage fitted to
// where the wing and stabiliser sit. The picture draws them and the ground
// touches them, so both read these tables.
#pragma once

#include <array>

#include "sim/state.h"

namespace airlark {

// Fuselage with its fin, from the nose along the top, over the fin, back
// along the underside; relative to the CG.
// clang-format off
inline constexpr std::array<ModelPoint, 14> kFuselageOutline = {{
    {0.275f, 0.0f},     {0.237f, 0.012f},   {0.173f, 0.032f},  {0.045f, 0.05f},
    {-0.093f, 0.05f},   {-0.466f, 0.017f},  {-0.485f, 0.16f},  {-0.512f, 0.166f},
    {-0.568f, 0.16f},   {-0.596f, -0.013f}, {-0.093f, -0.05f}, {0.048f, -0.05f},
    {0.174f, -0.04f},   {0.237f, -0.025f},
}};
// clang-format on
inline constexpr std::size_t kFuselageNose = 0, kFuselageTailEnd = 9;
inline constexpr std::size_t kFuselageBellyBack = 10, kFuselageBellyFront = 11;

// Symmetric section, chord 0.2 m, 10 % thick; the reference point at 30 % chord.
// clang-format off
inline constexpr std::array<ModelPoint, 20> kWingOutline = {{
    {0.06f, 0.0f},       {0.0597f, 0.00112f},  {0.0586f, 0.00232f},  {0.0567f, 0.00353f},
    {0.051f, 0.00561f},  {0.0373f, 0.00812f},  {0.0194f, 0.00957f},  {0.0f, 0.01f},
    {-0.03f, 0.00922f},  {-0.0804f, 0.00581f}, {-0.14f, 0.0f},       {-0.0804f, -0.00581f},
    {-0.03f, -0.00922f}, {0.0f, -0.01f},       {0.0194f, -0.00957f}, {0.0373f, -0.00812f},
    {0.051f, -0.00561f}, {0.0567f, -0.00353f}, {0.0586f, -0.00232f}, {0.0597f, -0.00112f},
}};
// clang-format on
inline constexpr std::size_t kWingLeadingEdge = 0, kWingTrailingEdge = 10;

// Flat plate 0.1 m x 5 mm, reference point at 30 % chord.
inline constexpr std::array<ModelPoint, 4> kStabOutline = {{
    {0.03f, 0.0025f},
    {-0.07f, 0.0025f},
    {-0.07f, -0.0025f},
    {0.03f, -0.0025f},
}};

// The fuselage table fitted to where the stabiliser and the wing sit: the
// tail section (fin and tail end) moves along the boom to the stabiliser's x
// (a stabiliser ahead of the nose stretches the nose instead), the fin grows
// to a stabiliser above it and the tail end reaches down to one below it, and
// a wing above or below the body gets a pylon up or down to it. With both
// where the design puts them, the table comes back untouched.
std::array<ModelPoint, 14> FittedFuselage(const std::array<ModelPoint, 14>& table, const Parameters& p);

}  // namespace airlark
