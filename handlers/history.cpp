// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo.
//
// Names in this file (transliterated Greek): the windows and controls whose events make steps:
//   apotelesma (the cylindrical sources) with its bars, check boxes, options and buttons
//   (Command2 ZOOM, Command3 BACK, Command4 CALCULATIONS); linearsource with its bars;
//   eisagogiki's Command1 (CONTINUE), after which the first step is kept.
#include "history.h"

#include "forms/forms.h"
#include "model/controls.h"
#include "model/desktop.h"

namespace handlers {

namespace {

using forms::FormId;

// After the handlers of the user's own event (not of a control a handler moved).
void after(model::Event &event)
{
    event.connect([] {
        if (model::Event::depth() == 1 && !model::programEnded())
            history().note();
    });
}

void follow(FormId id)
{
    switch (id) {
    case FormId::eisagogiki:
        forms::eisagogiki().Command1->click.connect([] {
            if (!model::programEnded() && forms::isLoaded(FormId::apotelesma)
                && forms::isLoaded(FormId::linearsource))
                history().restart();
        });
        break;
    case FormId::apotelesma: {
        auto &f = forms::apotelesma();
        for (model::ScrollBar *bar :
             {f.aktina, f.xkentro, f.ykentro, f.ykentro2, f.megethos, f.thesiy})
            after(bar->change);
        for (model::CheckBox *box : {f.piges2, f.xromata, f.xaitham})
            after(box->click);
        after(f.synolikofos->click);
        after(f.epimerous->click);
        for (model::Button *button : {f.Command2, f.Command3, f.Command4})
            after(button->click);
        break;
    }
    case FormId::linearsource: {
        auto &f = forms::linearsource();
        for (model::ScrollBar *bar :
             {f.thesiothoni, f.thesiempodio, f.diastasiemp, f.diastasipigis})
            after(bar->change);
        break;
    }
    case FormId::grafiki:
    case FormId::diagrlinear:
        break;
    }
}

bool bothLoaded()
{
    return forms::isLoaded(FormId::apotelesma) && forms::isLoaded(FormId::linearsource);
}

} // namespace

History &history()
{
    static History kept;
    return kept;
}

void History::attach()
{
    static bool attached = false;
    if (attached)
        return;
    attached = true;
    forms::addCreatedHandler(follow);
}

void History::restart()
{
    m_steps.clear();
    m_at = 0;
    if (bothLoaded())
        m_steps.push_back(currentScene());
}

void History::note()
{
    if (m_quiet || !bothLoaded())
        return;
    keep(currentScene());
}

void History::keep(const SceneState &now)
{
    if (m_steps.empty()) {
        m_steps.push_back(now);
        m_at = 0;
        return;
    }
    if (m_steps[m_at] == now)
        return;
    m_steps.resize(m_at + 1);
    m_steps.push_back(now);
    if (m_steps.size() > kMostSteps)
        m_steps.erase(m_steps.begin());
    m_at = m_steps.size() - 1;
}

void History::showQuietly(const SceneState &scene)
{
    m_quiet = true;
    showScene(scene);
    m_quiet = false;
}

bool History::undo()
{
    if (!canUndo() || model::programEnded() || !bothLoaded())
        return false;
    --m_at;
    showQuietly(m_steps[m_at]);
    return true;
}

bool History::redo()
{
    if (!canRedo() || model::programEnded() || !bothLoaded())
        return false;
    ++m_at;
    showQuietly(m_steps[m_at]);
    return true;
}

void History::show(const SceneState &scene)
{
    if (model::programEnded() || !bothLoaded())
        return;
    if (m_steps.empty())
        m_steps.push_back(currentScene());
    showQuietly(scene);
    // The scene as shown, after the pushes and corrections its build made.
    keep(currentScene());
}

} // namespace handlers
