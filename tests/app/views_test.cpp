// The trail and the plots beside the design area: off until asked for, fed
// from start-up, and the plots' freeze holds what they show.
#include <gtest/gtest.h>

#include <QAction>

#include "flight_plots.h"
#include "palette.h"
#include "picture_box.h"
#include "trail_view.h"
#include "window_fixture.h"

namespace airlark::testing {
namespace {

class ViewsTest : public WindowTest {
protected:
    void SetUp() override { OpenMainWindow(); }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) form().TimerTick();
    }

    int TrailPixels()
    {
        const QImage image = Find<PictureBox>("Image1")->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == palette::kTrail;
        return n;
    }
};

TEST_F(ViewsTest, TrailShowsOnlyWhenAskedAndAtOnceWithItsPast)
{
    QAction* trail = Find<QAction>("actionTrail");
    EXPECT_FALSE(trail->isChecked());
    Bar(5)->setValue(-50);
    Bar(7)->setValue(50);  // zoomed out: the path stays in the picture
    Click(Button(1));
    Ticks(200);
    EXPECT_EQ(TrailPixels(), 0);
    trail->trigger();
    Ticks(1);
    EXPECT_GT(TrailPixels(), 200);  // the two seconds flown before
    trail->trigger();
    Ticks(1);
    EXPECT_EQ(TrailPixels(), 0);
}

TEST_F(ViewsTest, PlotsSampleEveryTickAndFreezeWhatTheyShow)
{
    FlightPlots& plots = main_->plots();
    EXPECT_FALSE(plots.isVisible());
    Click(Button(1));
    Ticks(150);
    EXPECT_EQ(plots.history().size(), 150u);

    Find<QAction>("actionPlots")->trigger();
    EXPECT_TRUE(plots.isVisible());
    Click(Find<QPushButton>("FreezeButton"));
    ASSERT_TRUE(plots.frozen());
    const PlotHistory* shown = plots.area().history();
    Ticks(50);
    EXPECT_EQ(shown->size(), 150u);
    EXPECT_EQ(plots.history().size(), 200u);
    EXPECT_EQ((*shown)[149][kHeight], plots.history()[149][kHeight]);

    Click(Find<QPushButton>("FreezeButton"));
    EXPECT_FALSE(plots.frozen());
    EXPECT_EQ(plots.area().history(), &plots.history());
    plots.area().SetCursorX(plots.area().width() / 2);
    plots.area().repaint();  // paints with the cursor over the data
    plots.close();
    EXPECT_FALSE(Find<QAction>("actionPlots")->isChecked());
}

}  // namespace
}  // namespace airlark::testing
