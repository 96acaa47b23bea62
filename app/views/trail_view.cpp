#include "app/views/trail_view.h"

#include <QAction>
#include <QMenu>

#include "app/window/form1.h"
#include "app/window/main_window.h"

namespace airlark {

TrailView::TrailView(MainWindow& window) : QObject(&window)
{
    TForm1& form = window.form();
    form.AddAfterTick([this, &form] { trail_.Add(form.sim()); });
    action_ = window.viewMenu()->addAction(QString());
    action_->setObjectName("actionTrail");
    action_->setCheckable(true);
    connect(action_, &QAction::toggled, this, [this, &form](bool on) { form.SetTrail(on ? &trail_ : nullptr); });
    Retranslate();
}

void TrailView::Retranslate()
{
    action_->setText(tr("След"));
}

}  // namespace airlark
