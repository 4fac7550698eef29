// SPDX-License-Identifier: GPL-3.0-or-later
// The control events of the linear-source window.
#include "linearsource_events.h"

#include "forms/forms.h"
#include "linear/linearsource.h"

namespace handlers {

namespace {

// Clears both the linear source's window and its diagram window, so that the redraw each handler
// then asks of grammikipigi starts on empty surfaces.
void clearBoth()
{
    forms::linearsource().cls();
    forms::diagrlinear().cls();
}

} // namespace

void thesiothoni_Change()
{
    auto &f = forms::linearsource();
    // The bar's value is negated, as shownLinearScene negates it for the screen's place s; the
    // label is set before the windows are cleared and drawn again.
    f.Label3->setCaption(linear::screenPosition(-f.thesiothoni->value()));
    clearBoth();
    linear::grammikipigi();
}

void thesiempodio_Change()
{
    auto &f = forms::linearsource();
    f.Label1->setCaption(linear::obstaclePosition(-f.thesiempodio->value()));
    clearBoth();
    linear::grammikipigi();
}

void diastasiemp_Change()
{
    auto &f = forms::linearsource();
    f.Label4->setCaption(linear::obstacleDimension(f.diastasiemp->value()));
    clearBoth();
    linear::grammikipigi();
}

void diastasipigis_Change()
{
    auto &f = forms::linearsource();
    f.Label2->setCaption(linear::sourceDimension(f.diastasipigis->value()));
    clearBoth();
    linear::grammikipigi();
}

} // namespace handlers
