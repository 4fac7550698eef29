# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source tree> -P CheckLayers.cmake: fails when a folder includes a header of a
# layer above it, or of a sibling, and when any folder but the Qt front end's includes a Qt
# header. The layers, lowest first: kernel < model < forms < {cylindrical, linear} < handlers <
# the front ends: Qt's {platform < app} and the browser's, web (the core, no Qt); cli may include
# kernel only. A folder qt at the root is the Qt front end too: what lies below it may include
# anything, Qt among it.
# Includes are read as written: "dir/file.h" and <dir/file.h> name the folder dir of the tree
# (the targets put the tree's root on the include path), "file.h" and "../dir/file.h" are taken
# relative to the including file. tests/ and bench/ are not read, nor a build tree inside the
# source tree; a folder of no layer is held to the Qt rule alone.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayers.cmake")
endif()

set(layers kernel model forms cylindrical linear handlers platform app qt web cli)
set(front_end platform app qt)
set(allowed_kernel kernel)
set(allowed_model model kernel)
set(allowed_forms forms model kernel)
set(allowed_cylindrical cylindrical forms model kernel)
set(allowed_linear linear forms model kernel)
set(allowed_handlers handlers cylindrical linear forms model kernel)
set(allowed_platform platform qt handlers cylindrical linear forms model kernel)
set(allowed_app app platform qt handlers cylindrical linear forms model kernel)
set(allowed_qt ${layers})
# The browser's front end: the core, and no Qt.
set(allowed_web web handlers cylindrical linear forms model kernel)
set(allowed_cli cli handlers cylindrical linear forms model kernel)
set(unchecked tests bench)

# The folders read: those of the layers and any other at the root, but for the ones left
# unchecked, hidden ones and build trees (their generated sources include Qt).
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
set(read "")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${ROOT}/${folder}" AND NOT folder IN_LIST unchecked AND NOT folder MATCHES "^\\."
     AND NOT EXISTS "${ROOT}/${folder}/CMakeCache.txt")
    list(APPEND read "${folder}")
  endif()
endforeach()

set(violations "")
set(files_read 0)
foreach(folder IN LISTS read)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR files_read "${files_read} + 1")
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    get_filename_component(here "${source}" DIRECTORY)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\1" delimiter "${line}")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\2" header "${line}")

      if(NOT folder IN_LIST front_end
         AND header MATCHES "^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|q[a-z0-9_]*\\.h)$")
        string(APPEND violations "  ${shown}: ${folder}/ includes the Qt header <${header}>\n")
        continue()
      endif()
      if(NOT folder IN_LIST layers)
        continue()
      endif()

      # The folder of the tree that the header belongs to, if any.
      set(target "")
      string(REGEX MATCH "^[^/]+" first "${header}")
      if(first IN_LIST layers AND header MATCHES "/")
        set(target "${first}")
      elseif(delimiter STREQUAL "\"")
        get_filename_component(resolved "${here}/${header}" ABSOLUTE)
        file(RELATIVE_PATH inside "${ROOT}" "${resolved}")
        string(REGEX MATCH "^[^/]+" first "${inside}")
        if(first IN_LIST layers AND inside MATCHES "/")
          set(target "${first}")
        endif()
      endif()
      if(target STREQUAL "" OR target IN_LIST allowed_${folder})
        continue()
      endif()
      string(APPEND violations "  ${shown}: ${folder}/ includes \"${header}\" of ${target}/, which it may not reach\n")
    endforeach()
  endforeach()
endforeach()

if(files_read EQUAL 0)
  message(FATAL_ERROR "no source files found below ${ROOT}")
endif()
if(NOT violations STREQUAL "")
  message(FATAL_ERROR "includes against the layers (kernel < model < forms < {cylindrical, linear} < handlers < {platform < app}, or qt/; cli: kernel only; Qt in the front end only):\n${violations}")
endif()
message(STATUS "layers hold: ${files_read} files read")
