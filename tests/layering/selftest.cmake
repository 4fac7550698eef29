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

# name | file written | its include line | whether the check must refuse it
set(cases
  "kernel includes a Qt class|kernel/a.h|#include <QString>|refuse"
  "kernel includes a Qt module path|kernel/a.cpp|#include <QtCore/qglobal.h>|refuse"
  "kernel includes a lower-case Qt header|kernel/a.cpp|#  include <qglobal.h>|refuse"
  "kernel includes the platform|kernel/a.cpp|#include \"platform/surface.h\"|refuse"
  "platform includes the forms|platform/a.h|#include \"forms/forms.h\"|refuse"
  "forms include the app|forms/a.cpp|#include <app/wiring.h>|refuse"
  "cylindrical includes its sibling|cylindrical/a.cpp|#include \"linear/linearsource.h\"|refuse"
  "linear reaches its sibling through ..|linear/a.cpp|#include \"../cylindrical/scene.h\"|refuse"
  "the command line includes the platform|cli/a.cpp|#include \"platform/format.h\"|refuse"
  "the command line includes the forms|cli/a.cpp|#include \"forms/forms.h\"|refuse"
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
  "the kernel includes the model|kernel/a.cpp|#include \"model/scrollrange.h\"|refuse")

set(failures "")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 path)
  list(GET fields 2 include)
  list(GET fields 3 expected)
  math(EXPR n "${n} + 1")
  set(root "${WORK}/case${n}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/${path}" "// a file of the tree\n${include}\n")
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
