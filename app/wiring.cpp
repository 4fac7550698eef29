// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of control-to-handler connections.
#include "wiring.h"

#include "forms/forms.h"
#include "kernel/report.h"
#include "linear/linearsource.h"
#include "platform/form.h"

#include <QString>

namespace app {

namespace {

using forms::FormId;
using platform::ScrollBar;

template <class Control, class Signal>
void on(Control *control, Signal signal, void (*handler)())
{
    QObject::connect(control, signal, control, handler);
}

void wireLinearsource()
{
    auto &f = forms::linearsource();
    on(f.thesiothoni, &ScrollBar::change, linear::thesiothoni_Change);
    on(f.thesiempodio, &ScrollBar::change, linear::thesiempodio_Change);
    on(f.diastasiemp, &ScrollBar::change, linear::diastasiemp_Change);
    on(f.diastasipigis, &ScrollBar::change, linear::diastasipigis_Change);
}

void wire(FormId id)
{
    switch (id) {
    case FormId::linearsource:
        wireLinearsource();
        break;
    case FormId::eisagogiki:
    case FormId::apotelesma:
    case FormId::grafiki:
    case FormId::diagrlinear:
        break;
    }
}

class MessageBoxNotifier : public kernel::Notifier
{
public:
    void message(const std::string &text) override
    {
        platform::showMessage(QString::fromStdString(text));
    }
};

} // namespace

void wireForms()
{
    forms::setCreatedHandler(wire);
}

void showKernelMessages()
{
    static MessageBoxNotifier notifier;
    kernel::setNotifier(&notifier);
}

void start()
{
    const double sw = platform::screenWidth(), sh = platform::screenHeight();
    auto &ls = forms::linearsource();
    ls.setTopTw(sh / 2);
    ls.setHeightTw(sh - sh / 2);
    ls.setWidthTw(sw / 2);
    ls.setLeftTw(0);
    ls.showForm();
    auto &dl = forms::diagrlinear();
    dl.setTopTw(ls.topTw());
    dl.setWidthTw(ls.widthTw());
    dl.setHeightTw(sh - sh / 2);
    dl.setLeftTw(sw / 2);
    dl.showForm();
    linear::grammikipigi();
}

} // namespace app
