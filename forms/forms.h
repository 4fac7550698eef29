// SPDX-License-Identifier: GPL-3.0-or-later
// The five windows of the program and their controls: the model that every drawing procedure
// reads and writes, without a toolkit. A window comes into being, and its load handler runs, at
// its first use.
//
// Names in this file (transliterated Greek):
//   eisagogiki     εισαγωγική        "introduction": the start-up window
//   apotelesma     αποτέλεσμα        "result": the cylindrical-sources window
//   grafiki        γραφική           "graph": the window of the intensity graph
//   eikona         εικόνα            "picture": the graph's picture box
//   linearsource                     the linear-source window
//   diagrlinear                      "diagram, linear": the linear source's intensity diagram
//   aktina         ακτίνα            source radius (not "ray")
//   xkentro        x κέντρο          x of the first source's centre
//   ykentro        y κέντρο          y of the first source's centre
//   ykentro2       y κέντρο 2        position of the second source (its centre is 2R lower)
//   megethos       μέγεθος           "size": the obstacle's half-height
//   thesiy         θέση y            "position y": the examined point of the screen
//   piges2         πηγές 2           "two sources" check box
//   xromata        χρώματα           "colours" check box
//   xaitham        (Al Haytham)      "Al Haytham's method" check box
//   synolikofos    συνολικό φως      "total light" option
//   epimerous      επιμέρους         "partial" option
//   thesiothoni    θέση οθόνης       screen position (linear source)
//   thesiempodio   θέση εμποδίου     obstacle position (linear source)
//   diastasiemp    διάσταση εμποδίου obstacle size (linear source)
//   diastasipigis  διάσταση πηγής    source size (linear source)
//   zoomflag                         0 in the standard view, −1 in the zoom view
#pragma once

#include "model/controls.h"
#include "model/form.h"

#include <functional>

namespace forms {

using model::Button;
using model::CheckBox;
using model::Label;
using model::OptionButton;
using model::PictureBox;
using model::ScrollBar;

struct Eisagogiki : model::Form
{
    Eisagogiki();
    Button *Command1;
    /// CONTINUE's place as designed, where a whole screen shows the introduction.
    model::Rect continueDesigned;
};

struct Apotelesma : model::Form
{
    Apotelesma();
    Button *Command1, *Command2, *Command3, *Command4;
    CheckBox *piges2, *xromata, *xaitham;
    OptionButton *synolikofos, *epimerous;
    ScrollBar *aktina, *xkentro, *ykentro, *ykentro2, *megethos, *thesiy;
    Label *Label1, *Label2, *Label3, *Label4, *Label5;
};

struct Grafiki : model::Form
{
    Grafiki();
    PictureBox *eikona;
};

struct Linearsource : model::Form
{
    Linearsource();
    ScrollBar *thesiothoni, *thesiempodio, *diastasiemp, *diastasipigis;
    Label *Label1, *Label2, *Label3, *Label4;
};

struct Diagrlinear : model::Form
{
    Diagrlinear();
};

enum class FormId { eisagogiki, apotelesma, grafiki, linearsource, diagrlinear };

/// Each window, created at its first use; the first use runs its load handler, and the use
/// completes after the handler returns. Uses from inside the handler find the window as it is.
Eisagogiki &eisagogiki();
Apotelesma &apotelesma();
Grafiki &grafiki();
Linearsource &linearsource();
Diagrlinear &diagrlinear();

/// The handler that runs when a window is first used (its Form_Load).
void setLoadHandler(FormId id, std::function<void()> handler);
/// Called once for every window that comes into being, after it is built and before its load
/// handler runs, each in the order set: the handlers are connected to the window's controls,
/// and a front end makes the window's view.
void addCreatedHandler(std::function<void(FormId)> handler);
/// Called for every window just before it is destroyed: a front end lets go of its view.
void addDestroyingHandler(std::function<void(FormId)> handler);
/// The window, when it has come into being.
model::Form *formOf(FormId id);
bool isLoaded(FormId id);
/// Destroys every window, so that the next use creates it anew (tests).
void unloadAll();

/// The view of the cylindrical-sources window: 0 standard, −1 zoom.
extern short zoomflag;

} // namespace forms
