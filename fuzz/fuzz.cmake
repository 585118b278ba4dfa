# Adds the fuzz targets to the main build. `make fuzz` hands this file to CMake as
# CMAKE_PROJECT_courtrover_INCLUDE, so the main build's own files stay as they are; the targets are declared
# once every library is. (A deferred call reads its arguments when it runs, hence the folder in a variable.)
include_guard(GLOBAL)
set(COURTROVER_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include "${COURTROVER_FUZZ_DIR}/targets.cmake")
