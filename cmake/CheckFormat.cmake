# SPDX-License-Identifier: MIT
# Fails when any C++ source of the project differs from what clang-format
# makes of it. The sources are the ones git tracks, wherever they lie, so that
# no new folder escapes the check; outside a git checkout (an unpacked source
# archive), every .h and .cpp below the source folder but the build folders.
find_program(GIT git)
set(sources)
if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  # Untracked files that git does not ignore count too: a new file is checked
  # before its first commit.
  execute_process(COMMAND ${GIT} ls-files --cached --others --exclude-standard -- "*.h" "*.cpp"
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE listed
                  RESULT_VARIABLE listed_result)
  if(listed_result EQUAL 0)
    string(REPLACE "\n" ";" listed "${listed}")
    foreach(file ${listed})
      if(file AND EXISTS ${SOURCE_DIR}/${file})
        list(APPEND sources ${SOURCE_DIR}/${file})
      endif()
    endforeach()
  endif()
endif()
if(NOT sources)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${SOURCE_DIR}/(build[^/]*|\\.git)/")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-format: sources need formatting (run clang-format -i)")
endif()
