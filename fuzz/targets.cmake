# libFuzzer targets, built with clang (see `make fuzz`): every library is compiled with
# -fsanitize=fuzzer-no-link for coverage, and each target links libFuzzer's driver and the project's own
# libraries, as the programs do.

# The reader of the local save.
add_executable(save_reader_fuzz ${COURTROVER_FUZZ_DIR}/save_reader_fuzz.cpp)
target_link_libraries(save_reader_fuzz PRIVATE core)
target_link_options(save_reader_fuzz PRIVATE -fsanitize=fuzzer)

# The account's handling of a server function's answer and its update keys, the game's own among them.
add_executable(reply_parser_fuzz ${COURTROVER_FUZZ_DIR}/reply_parser_fuzz.cpp)
target_link_libraries(reply_parser_fuzz PRIVATE game)
target_compile_definitions(reply_parser_fuzz PRIVATE COURTROVER_FUZZ_DATA_DIR="${COURTROVER_DATA_DIR}")
target_link_options(reply_parser_fuzz PRIVATE -fsanitize=fuzzer)
