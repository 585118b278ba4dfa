# The files the programs ship with, laid out in the build folder as `cmake --install` lays them out:
# <bin>/../share/courtrover/<name>, so a program finds them from its own place (cli/Installation.h).
include(GNUInstallDirs)
file(RELATIVE_PATH COURTROVER_SHARE_FROM_PROGRAMS ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/courtrover)
set(COURTROVER_BUILD_SHARE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${COURTROVER_SHARE_FROM_PROGRAMS})
cmake_path(NORMAL_PATH COURTROVER_BUILD_SHARE_DIR)

# courtrover_shared_folder(<target> <source folder> <name>): a target that copies the folder to the build's
# share folder whenever a file in it changes, and installs it there.
function(courtrover_shared_folder target source name)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
  set(destination ${COURTROVER_BUILD_SHARE_DIR}/${name})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.copied)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${destination}
                     COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${destination}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${files}
                     COMMENT "Copying ${name} to ${destination}")
  add_custom_target(${target} DEPENDS ${stamp})
  install(DIRECTORY ${source}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/courtrover/${name})
endfunction()
