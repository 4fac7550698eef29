// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of control-to-handler connections.
#include "connect.h"

#include "apotelesma_events.h"
#include "eisagogiki.h"
#include "grafiki_events.h"
#include "history.h"
#include "linearsource_events.h"

#include "forms/forms.h"
#include "model/desktop.h"

namespace handlers {

namespace {

using forms::FormId;

// No handler runs once the program has ended.
void on(model::Event &event, void (*handler)())
{
    event.connect([handler] {
        if (!model::programEnded())
            handler();
    });
}

// A bar whose thumb is dragged moves the scene as it goes: each new value runs the bar's
// handler, as the release does.
void onChangeOrDrag(model::ScrollBar *bar, void (*handler)())
{
    on(bar->change, handler);
    on(bar->dragged, handler);
}

void connectApotelesma()
{
    auto &f = forms::apotelesma();
    onChangeOrDrag(f.aktina, aktina_Change);
    onChangeOrDrag(f.xkentro, xkentro_Change);
    onChangeOrDrag(f.ykentro, ykentro_Change);
    onChangeOrDrag(f.ykentro2, ykentro2_Change);
    onChangeOrDrag(f.megethos, megethos_Change);
    onChangeOrDrag(f.thesiy, thesiy_Change);
    on(f.piges2->click, piges2_Click);
    on(f.xromata->click, xromata_Click);
    on(f.xaitham->click, xaitham_Click);
    on(f.synolikofos->click, synolikofos_Click);
    on(f.epimerous->click, epimerous_Click);
    on(f.Command1->click, Command1_Click);
    on(f.Command2->click, Command2_Click);
    on(f.Command3->click, Command3_Click);
    on(f.Command4->click, Command4_Click);
}

void connectLinearsource()
{
    auto &f = forms::linearsource();
    onChangeOrDrag(f.thesiothoni, thesiothoni_Change);
    onChangeOrDrag(f.thesiempodio, thesiempodio_Change);
    onChangeOrDrag(f.diastasiemp, diastasiemp_Change);
    onChangeOrDrag(f.diastasipigis, diastasipigis_Change);
}

void connect(FormId id)
{
    switch (id) {
    case FormId::eisagogiki:
        on(forms::eisagogiki().Command1->click, eisagogiki_Command1_Click);
        break;
    case FormId::apotelesma:
        connectApotelesma();
        break;
    case FormId::linearsource:
        connectLinearsource();
        break;
    case FormId::grafiki:
    case FormId::diagrlinear:
        break;
    }
}

} // namespace

void connectHandlers()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    forms::addCreatedHandler(connect);
    // The steps to undo are noted after the handlers have run.
    history().attach();
    forms::setLoadHandler(FormId::eisagogiki, eisagogiki_Form_Load);
    forms::setLoadHandler(FormId::apotelesma, apotelesma_Form_Load);
    forms::setLoadHandler(FormId::grafiki, grafiki_Form_Load);
}

} // namespace handlers
