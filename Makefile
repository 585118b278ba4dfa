# make run   - installs what is missing, builds an optimised courtrover and runs the main job
# make test  - builds with ASan and UBSan (-O1 -g) and runs every test
# make bench - builds optimised and runs the benchmarks
# make fuzz  - builds the save reader's fuzz target with clang's libFuzzer and runs it for FUZZ_SECONDS

JOBS      ?= $(shell nproc)
GENERATOR := -G Ninja
RELEASE   := build/release
TESTING   := build/test
BENCH     := build/bench
FUZZ      := build/fuzz
FUZZ_SECONDS ?= 60
ARGS      ?=

.PHONY: run test bench fuzz deps format clean

deps:
	@scripts/install-deps

run: deps
	@cmake -S . -B $(RELEASE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCOURTROVER_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE) --target courtrover -j $(JOBS)
	@$(RELEASE)/bin/courtrover $(ARGS)

test: deps
	@cmake -S . -B $(TESTING) $(GENERATOR) -DCMAKE_BUILD_TYPE=Test -DCMAKE_CXX_FLAGS_TEST="-O1 -g" \
		-DCOURTROVER_SANITIZE=ON >/dev/null
	@cmake --build $(TESTING) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(TESTING) -j $(JOBS) --output-on-failure --timeout 300

bench: deps
	@cmake -S . -B $(BENCH) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCOURTROVER_TESTS=OFF \
		-DCOURTROVER_BENCH=ON >/dev/null
	@cmake --build $(BENCH) -j $(JOBS)
	@for b in $(BENCH)/bin/*_bench; do echo "== $$b"; $$b; done

# Not part of CI. The reader's code is built with clang, libFuzzer's coverage, ASan and UBSan; new inputs
# collect in $(FUZZ)/corpus, the checked-in seeds are read from fuzz/seeds.
fuzz:
	@scripts/install-deps fuzz
	@cmake -S . -B $(FUZZ) $(GENERATOR) -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS_FUZZ="-O1 -g -fsanitize=fuzzer-no-link" -DCOURTROVER_SANITIZE=ON \
		-DCOURTROVER_TESTS=OFF -DCOURTROVER_WERROR=OFF -DCMAKE_PROJECT_courtrover_INCLUDE=$(CURDIR)/fuzz/fuzz.cmake >/dev/null
	@cmake --build $(FUZZ) --target save_reader_fuzz -j $(JOBS)
	@mkdir -p $(FUZZ)/corpus
	@$(FUZZ)/bin/save_reader_fuzz -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/plist.dict -max_len=16384 \
		-print_final_stats=1 $(FUZZ)/corpus fuzz/seeds

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
