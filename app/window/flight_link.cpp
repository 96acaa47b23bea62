#include "app/window/flight_link.h"

#include <utility>

#include "app/window/form1.h"

namespace airlark {

Cockpit& FlightLink::cockpit() const
{
    return form_->cockpit();
}

Simulation& FlightLink::sim() const
{
    return form_->sim();
}

char FlightLink::decimal() const
{
    return form_->cockpit().decimal();
}

void FlightLink::AfterTick(std::function<void()> hook) const
{
    form_->AddAfterTick(std::move(hook));
}

void FlightLink::OnNoTrim(std::function<void(analysis::NoTrim)> listener) const
{
    form_->AddNoTrimListener(std::move(listener));
}

Flight& FlightLink::flight() const
{
    return form_->flight();
}

}  // namespace airlark
