// What "Вид → Эталон в полёте" costs: the pinned model's tick (its step, its
// events, its path) and its share of a frame (its outline and path projected,
// painted, and erased with the next frame), in both cameras. Budgets: 20 us a
// tick, 0.2 ms a frame. Off, none of it runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/files/model_menu.h"
#include "draw/draw_scene.h"
#include "flightlog/reference_flight.h"
#include "models/model.h"
#include "scene/cameras.h"
#include "scene/outlines.h"
#include "scene/static_world.h"
#include "scene/trail.h"
#include "sim/frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using airlark::ControlKind;
using airlark::ReferenceFlight;

constexpr int kTicks = 6000;  // a minute of flight
constexpr int kRounds = 7;    // the median of these is printed

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The pinned model's flight with its path, as the window keeps them.
struct Ghost {
    explicit Ghost(const airlark::models::Model& model)
        : flight([model](airlark::Cockpit& cockpit) { airlark::models::ApplyModel(cockpit, model); }, ',')
    {
        flight.flight().OnTick([this] { trail.Add(flight.sim()); });
    }
    Ghost(const Ghost&) = delete;
    Ghost& operator=(const Ghost&) = delete;

    ReferenceFlight flight;
    airlark::Trail trail;
};

// The glider beside the design's model, at full throttle and climbing, a
// control event every second.
void Controls(ReferenceFlight& g, std::int64_t tick)
{
    if (tick == 0) {
        g.Hear(0, ControlKind::ScrollBar, Number(airlark::Bar::Throttle), -50);
        g.Hear(0, ControlKind::Button, Number(airlark::Button::Start), 0);
    } else if (tick % 100 == 0) {
        g.Hear(tick, ControlKind::ScrollBar, Number(airlark::Bar::Elevator), tick % 200 == 0 ? -8 : 4);
    }
}

// Microseconds per tick of the ghost, its path included.
double TickMicroseconds(const airlark::models::Model& model)
{
    std::vector<double> rounds;
    for (int r = 0; r < kRounds; ++r) {
        Ghost g(model);
        const auto start = Clock::now();
        for (std::int64_t t = 0; t < kTicks; ++t) {
            Controls(g.flight, t);
            g.flight.FlyTo(t + 1);
        }
        rounds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kTicks);
    }
    return Median(rounds);
}

// Milliseconds per frame the ghost adds: the same frames drawn with it and without.
double FrameMilliseconds(const airlark::models::Model& model, bool following)
{
    using namespace airlark;
    // The present flight: the design's model flying the same controls.
    Simulation present;
    Cockpit cockpit(present, ',');
    cockpit.FormCreate();
    Picture pic;
    ScatterDots(pic, kPictureWidth, kPictureHeight, 42);
    FillOutlineTables(pic);
    if (!following) cockpit.Apply(Radio::StaticCamera);
    cockpit.Apply(Bar::Throttle, -50);
    cockpit.Apply(Button::Start);
    ReferenceFlight ghost([model](Cockpit& c) { models::ApplyModel(c, model); }, ',');
    if (!following) ghost.Hear(0, ControlKind::RadioButton, Number(Radio::StaticCamera), 0);
    Controls(ghost, 0);

    // The states of every frame, flown once; then painted twice.
    std::vector<Simulation> presents, ghosts;
    std::vector<Picture> pictures;
    for (std::int64_t t = 0; t < 3000; ++t) {
        Controls(ghost, t);
        ghost.FlyTo(t + 1);
        pic.Scale = cockpit.scale();
        FlyFrame(present, FrameWorld(!following, cockpit.scale()), [&] {
            if (following)
                CalcDynamicScreenCoords(present, pic, kPictureWidth, kPictureHeight, false);
            else
                CalcStaticScreenCoords(present, pic, kPictureHeight);
            if (t >= 2000) {
                presents.push_back(present);
                pictures.push_back(pic);
                ghosts.push_back(ghost.sim());
            }
        });
    }
    const auto paint = [&](bool withGhost) {
        FlightPicture picture;
        Trail trail;  // grows as the frames go, as the ghost's own does
        const auto start = Clock::now();
        for (std::size_t i = 0; i < presents.size(); ++i) {
            trail.Add(ghosts[i]);
            const GhostScene scene{&ghosts[i], &trail};
            DrawFlags flags;
            flags.following = following;
            if (withGhost) flags.ghost = &scene;
            picture.DrawScene(presents[i], pictures[i], flags);
        }
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / double(presents.size());
    };
    std::vector<double> rounds;
    for (int r = 0; r < kRounds; ++r) rounds.push_back(paint(true) - paint(false));
    return Median(rounds);
}

}  // namespace

int main()
{
    const std::optional<airlark::models::Model> glider = airlark::ModelMenu::BuiltIn(2);
    if (!glider) {
        std::fprintf(stderr, "airlark-bench-ghost: the built-in glider is missing\n");
        return 1;
    }
    std::printf("ghost tick (step, events, path):       %7.2f us   (budget 20 us)\n", TickMicroseconds(*glider));
    std::printf("ghost share of a frame, following cam: %7.4f ms   (budget 0.2 ms)\n",
                FrameMilliseconds(*glider, true));
    std::printf("ghost share of a frame, static camera: %7.4f ms   (budget 0.2 ms)\n",
                FrameMilliseconds(*glider, false));
    return 0;
}
