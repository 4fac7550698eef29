# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCHECK=<links.cmake> -DWORK=<scratch folder> -P selftest.cmake: runs the link check on
# small trees of a README and a page, each with one link, and fails unless it takes exactly the
# links that lead somewhere.
# Glossary: (none; the names are English)
cmake_minimum_required(VERSION 3.25)

# Each case: the link the README carries, then 1 when the check must take it, 0 when it must
# refuse it. The page docs/guide.el.md has the headings "Τα μαθήματα", "Scenes, undo and lessons"
# twice and "Speed: the page"; docs/picture.png is a file.
set(cases
  "docs/guide.el.md" 1
  "docs/guide.el.md#τα-μαθήματα" 1
  "docs/guide.el.md#scenes-undo-and-lessons" 1
  "docs/guide.el.md#scenes-undo-and-lessons-1" 1
  "docs/guide.el.md#speed-the-page" 1
  "docs/picture.png" 1
  "https://school.example/skiafoto/" 1
  "#readme" 1
  "docs/guide.md" 0
  "docs/guide.el.md#the-lessons" 0
  "docs/guide.el.md#scenes-undo-and-lessons-2" 0
  "docs/picture.png#top" 0
  "#nowhere" 0
  "docs" 1
  "../README.md" 0)

set(failures 0)
set(index 0)
list(LENGTH cases length)
while(index LESS length)
  list(GET cases ${index} link)
  math(EXPR next "${index} + 1")
  list(GET cases ${next} good)
  math(EXPR index "${index} + 2")
  set(root "${WORK}/case${index}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/README.md" "# Readme\n\nSee [the page](${link}) and `[not a link](nowhere.md)`.\n\n```\n[nor this](nowhere.md)\n```\n")
  file(WRITE "${root}/docs/guide.el.md"
       "# Οδηγός\n\n## Τα μαθήματα\n\n## Scenes, undo and lessons\n\n## Scenes, undo and lessons\n\n### Speed: the page\n")
  file(WRITE "${root}/docs/picture.png" "")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(good AND NOT result EQUAL 0)
    message(SEND_ERROR "the link (${link}) leads somewhere, yet was refused:\n${errors}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT good AND result EQUAL 0)
    message(SEND_ERROR "the link (${link}) leads nowhere, yet was taken")
    math(EXPR failures "${failures} + 1")
  endif()
endwhile()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} cases of the link check went wrong")
endif()
