# SPDX-License-Identifier: MIT
# The tests of the real program on a desktop of their own need an X server
# (Xvfb, xvfb-run), a session bus (dbus-run-session), xdotool to press keys
# and the window manager openbox. ./bootstrap.sh test installs them; on a
# machine without them those tests are skipped, each saying what is missing,
# and the rest of the suite runs.
#   vorlane_desktop_test(NAME name COMMAND ...)   as add_test
set(VORLANE_DESKTOP_MISSING)
foreach(tool XVFB_RUN:xvfb-run XVFB:Xvfb DBUS_RUN_SESSION:dbus-run-session XDOTOOL:xdotool
             OPENBOX:openbox)
  string(REPLACE ":" ";" tool ${tool})
  list(GET tool 0 variable)
  list(GET tool 1 program)
  find_program(${variable} ${program})
  if(NOT ${variable})
    list(APPEND VORLANE_DESKTOP_MISSING ${program})
  endif()
endforeach()
if(VORLANE_DESKTOP_MISSING)
  list(JOIN VORLANE_DESKTOP_MISSING ", " missing)
  set(VORLANE_DESKTOP_SKIP "SKIPPED: ${missing} not found; ./bootstrap.sh test installs them")
  message(STATUS "The desktop tests will be skipped: ${missing} not found")
endif()

function(vorlane_desktop_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME" "COMMAND")
  if(VORLANE_DESKTOP_MISSING)
    add_test(NAME ${test_NAME} COMMAND ${CMAKE_COMMAND} -E echo "${VORLANE_DESKTOP_SKIP}")
    set_tests_properties(${test_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
  else()
    add_test(NAME ${test_NAME} COMMAND ${test_COMMAND})
  endif()
endfunction()
