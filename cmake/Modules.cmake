# One static library per source folder: courtrover_module(<name> <folder under src/> DEPS ... PACKAGES ...).
# A list of folders ("framework;account") makes one library of folders that use each other.
# DEPS are our own libraries (public); PACKAGES are outside libraries used inside the module only.
function(courtrover_module name folders)
  cmake_parse_arguments(ARG "" "" "DEPS;PACKAGES" ${ARGN})
  set(sources)
  foreach(folder IN LISTS folders)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PACKAGES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PACKAGES})
  endif()
endfunction()

# One GoogleTest executable per test folder: courtrover_test(<name> <folder under tests/> DEPS ...).
# A folder without sources yet makes no executable.
function(courtrover_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # The kit brings its own main; the other test programs take GoogleTest's.
  if(courtrover_testkit IN_LIST ARG_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "COURTROVER_DATA_DIR=${COURTROVER_DATA_DIR}")
endfunction()
