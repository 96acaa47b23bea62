#include "app/views/trail_view.h"

#include <QAction>
#include <QMenu>

#include "app/window/form1.h"

namespace airlark {

TrailView::TrailView(const FlightLink& flight, ToolHost& host) : QObject(&host.parentWindow())
{
    flight.AfterTick([this, flight] { trail_.Add(flight.sim()); });
    action_ = host.menu(ToolHost::Menu::View).addAction(QString());
    action_->setObjectName("actionTrail");
    action_->setCheckable(true);
    connect(action_, &QAction::toggled, this,
            [this, flight](bool on) { flight.area().SetTrail(on ? &trail_ : nullptr); });
    Retranslate();
}

void TrailView::Retranslate()
{
    action_->setText(tr("След"));
}

}  // namespace airlark
