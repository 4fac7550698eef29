# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P selftest.cmake: runs the layer
# check on small trees, each with one include, and fails unless it refuses exactly the includes
# that break the layers.
cmake_minimum_required(VERSION 3.25)
foreach(v CHECK WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "usage: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<folder> -P selftest.cmake")
  endif()
endforeach()

# name | file written[,other files of the tree, without the include] | its include line |
# whether the check must refuse it
set(cases
  "kernel includes a Qt class|kernel/a.h|#include <QString>|refuse"
  "kernel includes a Qt module path|kernel/a.cpp|#include <QtCore/qglobal.h>|refuse"
  "kernel includes a lower-case Qt header|kernel/a.cpp|#  include <qglobal.h>|refuse"
  "kernel includes the platform|kernel/a.cpp|#include \"platform/surface.h\"|refuse"
  "the forms include the platform|forms/a.h|#include \"platform/surface.h\"|refuse"
  "forms include the app|forms/a.cpp|#include <app/wiring.h>|refuse"
  "cylindrical includes its sibling|cylindrical/a.cpp|#include \"linear/linearsource.h\"|refuse"
  "linear reaches its sibling through ..|linear/a.cpp|#include \"../cylindrical/scene.h\"|refuse"
  "the command line includes the platform|cli/a.cpp|#include \"platform/format.h\"|refuse"
  "the command line includes the core, for a scene file|cli/a.cpp|#include \"handlers/history.h\"|accept"
  "the command line includes the desktop program|cli/a.cpp|#include \"app/scenes.h\"|refuse"
  "the app includes every layer below|app/a.cpp|#include \"cylindrical/scene.h\"|accept"
  "the app includes the linear source|app/a.cpp|#include \"linear/linearsource.h\"|accept"
  "a sibling's header of its own folder|linear/a.cpp|#include \"diagram.h\"|accept"
  "the platform includes Qt and the kernel|platform/a.cpp|#include <QWidget>|accept"
  "the forms include the kernel|forms/a.cpp|#include \"kernel/report.h\"|accept"
  "the kernel includes the standard library|kernel/a.cpp|#include <queue>|accept"
  "the kernel includes itself|kernel/a.cpp|#include \"kernel/numeric.h\"|accept"
  "the command line includes the kernel|cli/a.cpp|#include \"kernel/angles.h\"|accept"
  "the model includes a Qt class|model/a.h|#include <QScrollBar>|refuse"
  "the model includes the platform|model/a.cpp|#include \"platform/controls.h\"|refuse"
  "the model includes the kernel|model/a.cpp|#include \"kernel/numeric.h\"|accept"
  "the platform includes the model|platform/a.cpp|#include \"model/scrollrange.h\"|accept"
  "the kernel includes the model|kernel/a.cpp|#include \"model/scrollrange.h\"|refuse"
  "the forms include a Qt class|forms/a.h|#include <QWidget>|refuse"
  "cylindrical includes a Qt module path|cylindrical/a.cpp|#include <QtGui/QPainter>|refuse"
  "linear includes a lower-case Qt header|linear/a.cpp|#include <qpainter.h>|refuse"
  "the handlers include a Qt class|handlers/a.cpp|#include <QTimer>|refuse"
  "the command line includes a Qt class|cli/a.cpp|#include <QString>|refuse"
  "a folder of no layer includes a Qt class|web/a.cpp|#include <QString>|refuse"
  "the handlers include the platform|handlers/a.cpp|#include \"platform/surface.h\"|refuse"
  "the handlers reach the app through ..|handlers/a.cpp|#include \"../app/wiring.h\"|refuse"
  "the scenes include the handlers|cylindrical/a.cpp|#include \"handlers/views.h\"|refuse"
  "the forms include a scene|forms/a.cpp|#include \"linear/linearsource.h\"|refuse"
  "the platform includes the app|platform/a.cpp|#include \"app/wiring.h\"|refuse"
  "the handlers include both scenes|handlers/a.cpp|#include \"cylindrical/scene.h\"|accept"
  "the handlers include the forms|handlers/a.cpp|#include \"forms/forms.h\"|accept"
  "the platform includes the handlers|platform/a.cpp|#include \"handlers/connect.h\"|accept"
  "the platform includes the forms|platform/a.h|#include \"forms/forms.h\"|accept"
  "the app includes the handlers|app/a.cpp|#include \"handlers/apotelesma_events.h\"|accept"
  "the app includes Qt|app/a.cpp|#include <QApplication>|accept"
  "the front end under qt/ includes Qt|qt/platform/a.cpp|#include <QtWidgets/QWidget>|accept"
  "the front end under qt/ includes the handlers|qt/app/a.cpp|#include \"handlers/connect.h\"|accept"
  "the browser's front end includes the handlers|web/a.cpp|#include \"handlers/connect.h\"|accept"
  "the browser's front end includes the Qt front end|web/a.cpp|#include \"platform/surface.h\"|refuse"
  "the browser's front end includes Qt|web/a.cpp|#include <QWidget>|refuse"
  "the front end under qt/ includes itself|qt/platform/a.cpp|#include \"app/wiring.h\"|accept"
  "the handlers include the front end under qt/|handlers/a.cpp|#include \"qt/platform/surface.h\"|refuse"
  "the model reaches qt/ through ..|model/a.cpp|#include \"../qt/app/wiring.h\"|refuse"
  "a build tree's generated sources are not read|build/a.cpp,build/CMakeCache.txt,kernel/a.cpp|#include <QObject>|accept"
  "the tests include Qt|tests/a.cpp,kernel/a.cpp|#include <QtTest>|accept"
  "the benchmarks include the app|bench/a.cpp,kernel/a.cpp|#include \"app/wiring.h\"|accept")

set(failures "")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 paths)
  list(GET fields 2 include)
  list(GET fields 3 expected)
  math(EXPR n "${n} + 1")
  set(root "${WORK}/case${n}")
  file(REMOVE_RECURSE "${root}")
  string(REPLACE "," ";" paths "${paths}")
  list(POP_FRONT paths path)
  file(WRITE "${root}/${path}" "// a file of the tree\n${include}\n")
  foreach(other IN LISTS paths)
    file(WRITE "${root}/${other}" "// a file of the tree\n")
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${root} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE said)
  if(expected STREQUAL "refuse" AND result EQUAL 0)
    string(APPEND failures "  ${name}: not refused\n")
  elseif(expected STREQUAL "accept" AND NOT result EQUAL 0)
    string(APPEND failures "  ${name}: refused:\n${said}\n")
  endif()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "the layer check judged wrongly:\n${failures}")
endif()
message(STATUS "the layer check judged ${n} trees rightly")
