// The elevator's sense, proven by the flight rather than by the bar: from
// the trimmed glide every hand on the elevator (the keys through the
// window's key handling, a stick through SDL's virtual joystick) must turn
// the nose its stated way within half a second.
#include <cmath>

#include <QSettings>
#include <QTemporaryDir>

#include "app/controls/key_control.h"
#include "app/controls/stick_control.h"
#include "tests/app/window_fixture.h"
#include "tests/input/virtual_stick.h"

namespace airlark::testing {
namespace {

enum class Nose { Up, Down };

// A stick a quarter of its travel off centre, as SDL reads it: pushed
// forward is negative.
constexpr std::int16_t kForward = -8192;
constexpr std::int16_t kBack = 8192;

// Ticks of 1/100 s.
constexpr int kSettle = 20;
constexpr int kHalfSecond = 50;

// A clear answer of the nose, in rad/s; a trimmed glide stays well below
// the wrong-way limit (one key step gives about 0.06 rad/s).
constexpr float kClearRate = 0.02f;
constexpr float kQuietRate = 0.005f;

class ElevatorSenseTest : public WindowTest {
protected:
    struct Hand {
        bool stick = false;
        Qt::Key key = Qt::Key_unknown;  // the keys' cases
        std::int16_t reading = 0;       // the sticks' cases
        bool invert = false;
    };

    // The window with the keys and a mapped virtual stick, flying from its
    // equilibrium; the hand acts after a steady stretch.
    void Fly(const Hand& hand, Nose nose)
    {
        Drop();
        Open();
        keys_ = std::make_unique<KeyControl>(form(), [] {});
        sticks_ = std::make_unique<StickControl>(
            form(), std::make_unique<QSettings>(dir_.filePath("airlark.ini"), QSettings::IniFormat));
        stick_ = std::make_unique<VirtualStick>(2, 0);
        ASSERT_TRUE(stick_->ok());
        form().TimerTick();
        ASSERT_EQ(sticks_->joysticks().devices().size(), 1u);
        input::StickMapping m;
        m.elevator.axis = 1;
        m.elevator.invert = hand.invert;
        ASSERT_EQ(sticks_->SetMapping(sticks_->joysticks().devices()[0], m), QString());

        ASSERT_TRUE(form().cockpit().Apply(ControlKind::StartTrimmed, 0, 0));
        form().SyncControls();
        for (int i = 0; i < kSettle; ++i) form().TimerTick();
        ASSERT_LT(std::fabs(sim().body.Omega1), kQuietRate) << "not a steady start";

        if (hand.stick) {
            stick_->Axis(1, hand.reading);
        } else {
            QTest::keyClick(Button(4), hand.key);
        }
        const float sign = nose == Nose::Up ? 1.0f : -1.0f;  // pitch grows nose up
        const float pitch = sim().body.Pitch1;
        int answered = -1, wrong = -1;  // the first tick of each
        float rate = 0;                 // rad/s, there
        for (int i = 0; i < kHalfSecond; ++i) {
            form().TimerTick();
            const float q = sim().body.Omega1;
            if (wrong < 0 && sign * q < -kQuietRate) {
                wrong = i;
                rate = q;
            }
            if (answered < 0 && sign * q > kClearRate) answered = i;
        }
        EXPECT_LT(wrong, 0) << "the nose went the wrong way, " << rate << " rad/s at tick " << wrong;
        EXPECT_GE(answered, 0) << "no clear pitch rate within half a second";
        EXPECT_GT(sign * (sim().body.Pitch1 - pitch), 0.0f);
        Drop();
    }

    // The hands go before the window they act on.
    void Drop()
    {
        stick_.reset();  // before SDL's joystick subsystem closes
        sticks_.reset();
        keys_.reset();
    }
    void TearDown() override { Drop(); }

    QTemporaryDir dir_;
    std::unique_ptr<KeyControl> keys_;
    std::unique_ptr<StickControl> sticks_;
    std::unique_ptr<VirtualStick> stick_;
};

TEST_F(ElevatorSenseTest, EachHandTurnsTheNoseItsStatedWay)
{
    struct Case {
        const char* what;
        Hand hand;
        Nose nose;
    };
    const Case cases[] = {
        {"key Up: stick forward, nose down", {.key = Qt::Key_Up}, Nose::Down},
        {"key Down: stick back, nose up", {.key = Qt::Key_Down}, Nose::Up},
        {"stick forward (reads negative): nose down", {.stick = true, .reading = kForward}, Nose::Down},
        {"stick back: nose up", {.stick = true, .reading = kBack}, Nose::Up},
        {"a transmitter whose forward reads positive, inverted",
         {.stick = true, .reading = kBack, .invert = true},
         Nose::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fly(c.hand, c.nose);
    }
}

}  // namespace
}  // namespace airlark::testing
