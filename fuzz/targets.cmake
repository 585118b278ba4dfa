# libFuzzer targets, built with clang (see `make fuzz`): every library is compiled with
# -fsanitize=fuzzer-no-link for coverage, and each target links libFuzzer's driver.

# The save reader takes only the framework's files that reading a save needs, so that the fuzz build does
# not wait for the rest of the framework.
set(save_reader_sources
    ${CMAKE_SOURCE_DIR}/src/framework/GameEnginePropertyList.cpp
    ${CMAKE_SOURCE_DIR}/src/framework/GameEngineCrypt.cpp
    ${CMAKE_SOURCE_DIR}/src/framework/GameEngineStorage.cpp
    ${CMAKE_SOURCE_DIR}/src/framework/GameEngine.cpp
    ${CMAKE_SOURCE_DIR}/src/framework/GameEngineBuildSettings.cpp)
add_executable(save_reader_fuzz ${CMAKE_CURRENT_LIST_DIR}/save_reader_fuzz.cpp ${save_reader_sources})
target_link_libraries(save_reader_fuzz PRIVATE engine_core engine_data engine_crypto engine_device)
target_link_options(save_reader_fuzz PRIVATE -fsanitize=fuzzer)
