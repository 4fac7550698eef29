// SPDX-License-Identifier: GPL-3.0-or-later
// A scene as one value.
#include "scenestate.h"

#include "apotelesma_events.h"

#include "forms/forms.h"

namespace handlers {

namespace {

void setQuietly(model::ScrollBar &bar, int value)
{
    bar.change.setBlocked(true);
    bar.setValue(value);
    bar.change.setBlocked(false);
}

void setQuietly(model::CheckBox &box, int value)
{
    box.click.setBlocked(true);
    box.setValue(value);
    box.click.setBlocked(false);
}

} // namespace

SceneState currentScene()
{
    const auto &a = forms::apotelesma();
    const auto &l = forms::linearsource();
    SceneState s;
    s.aktina = a.aktina->value();
    s.xkentro = a.xkentro->value();
    s.ykentro = a.ykentro->value();
    s.ykentro2 = a.ykentro2->value();
    s.megethos = a.megethos->value();
    s.thesiy = a.thesiy->value();
    s.piges2 = a.piges2->value();
    s.xromata = a.xromata->value();
    s.xaitham = a.xaitham->value();
    s.synolikofos = a.synolikofos->value();
    s.zoom = forms::zoomflag == -1;
    s.thesiothoni = l.thesiothoni->value();
    s.thesiempodio = l.thesiempodio->value();
    s.diastasiemp = l.diastasiemp->value();
    s.diastasipigis = l.diastasipigis->value();
    return s;
}

void showScene(const SceneState &s)
{
    auto &a = forms::apotelesma();
    auto &l = forms::linearsource();
    setQuietly(*a.aktina, s.aktina);
    setQuietly(*a.xkentro, s.xkentro);
    setQuietly(*a.ykentro, s.ykentro);
    setQuietly(*a.ykentro2, s.ykentro2);
    setQuietly(*a.megethos, s.megethos);
    setQuietly(*a.thesiy, s.thesiy);
    setQuietly(*a.piges2, s.piges2);
    setQuietly(*a.xromata, s.xromata);
    setQuietly(*a.xaitham, s.xaitham);
    a.synolikofos->setValue(s.synolikofos);
    a.epimerous->setValue(!s.synolikofos);
    setQuietly(*l.thesiempodio, s.thesiempodio);
    setQuietly(*l.thesiothoni, s.thesiothoni);
    setQuietly(*l.diastasiemp, s.diastasiemp);
    setQuietly(*l.diastasipigis, s.diastasipigis);
    // The labels: the start scene's as the window's load writes them ("Y = 0"), any other as
    // its moved bars' handlers write them ("Y=60"); the second source's bar and label as TWO
    // sources leaves them.
    apotelesma_Form_Load();
    if (!(s == SceneState {}))
        writeBarLabels();
    a.ykentro2->setVisible(s.piges2 != 0);
    a.Label5->setVisible(s.piges2 != 0);
    // The drawings start anew, as the handlers of moved controls start them: the curves of the
    // scene before are not left under the new ones.
    a.cls();
    forms::grafiki().eikona->cls();
    l.cls();
    forms::diagrlinear().cls();
    if (s.zoom)
        Command2_Click();
    else if (forms::zoomflag == -1)
        Command3_Click();
    else
        Command4_Click();
}

} // namespace handlers
