# SPDX-License-Identifier: MIT
# Fails when any tracked C++ source differs from what clang-format makes of it.
file(GLOB_RECURSE sources
     ${SOURCE_DIR}/dice/*.h ${SOURCE_DIR}/dice/*.cpp
     ${SOURCE_DIR}/estimate/*.h ${SOURCE_DIR}/estimate/*.cpp
     ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp
     ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp
     ${SOURCE_DIR}/fuzz/*.h ${SOURCE_DIR}/fuzz/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-format: sources need formatting (run clang-format -i)")
endif()
