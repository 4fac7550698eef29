# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source tree> -P CheckLayers.cmake: fails when a folder includes a header of a
# layer above it, or of a sibling, and when kernel/ or model/ includes a Qt header. The layers,
# lowest first: kernel < model < platform < forms < {cylindrical, linear} < app; cli may include
# kernel only.
# Includes are read as written: "dir/file.h" and <dir/file.h> name the folder dir of the tree
# (the targets put the tree's root on the include path), "file.h" and "../dir/file.h" are taken
# relative to the including file.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayers.cmake")
endif()

set(layers kernel model platform forms cylindrical linear app cli)
set(allowed_kernel kernel)
set(allowed_model model kernel)
set(allowed_platform platform model kernel)
set(allowed_forms forms platform model kernel)
set(allowed_cylindrical cylindrical forms platform model kernel)
set(allowed_linear linear forms platform model kernel)
set(allowed_app app cylindrical linear forms platform model kernel)
set(allowed_cli cli kernel)

set(violations "")
set(files_read 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR files_read "${files_read} + 1")
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    get_filename_component(here "${source}" DIRECTORY)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\1" delimiter "${line}")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\2" header "${line}")

      if(layer MATCHES "^(kernel|model)$" AND header MATCHES "^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|q[a-z0-9_]*\\.h)$")
        string(APPEND violations "  ${shown}: ${layer}/ includes the Qt header <${header}>\n")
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
      if(target STREQUAL "" OR target IN_LIST allowed_${layer})
        continue()
      endif()
      string(APPEND violations "  ${shown}: ${layer}/ includes \"${header}\" of ${target}/, which it may not reach\n")
    endforeach()
  endforeach()
endforeach()

if(files_read EQUAL 0)
  message(FATAL_ERROR "no source files found below ${ROOT}")
endif()
if(NOT violations STREQUAL "")
  message(FATAL_ERROR "includes against the layers (kernel < model < platform < forms < {cylindrical, linear} < app; cli: kernel only):\n${violations}")
endif()
message(STATUS "layers hold: ${files_read} files read")
