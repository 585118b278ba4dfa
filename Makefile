# make         - lists these targets
# make run     - installs what is missing, builds optimised programs and runs courtrover (ARGS="--seed 1")
# make test    - builds with ASan and UBSan (-O1, line tables), warnings as errors, and runs every test
# make bench   - builds optimised and runs the benchmarks, then lists each against its target
# make clang   - builds everything with clang (warnings as errors, ASan, UBSan, the fuzz targets) in build/clang
# make fuzz    - builds the fuzz targets with clang and runs each for FUZZ_SECONDS from the checked-in seeds
# make format  - formats the sources with clang-format
# make clean   - removes every build folder
#
# DEPS=0 skips the Debian install step where the libraries are already there.

JOBS      ?= $(shell nproc)
GENERATOR := -G Ninja
RELEASE   := build/release
TESTING   := build/test
BENCH     := build/bench
CLANG     := build/clang
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := save_reader reply_parser
DEPS      ?= 1
ARGS      ?=

.PHONY: help run test bench clang fuzz deps deps-clang format clean

help:
	@sed -n 's/^# \{0,1\}//p;/^$$/q' $(firstword $(MAKEFILE_LIST))

deps:
	@if [ "$(DEPS)" != 0 ]; then scripts/install-deps; fi

deps-clang:
	@if [ "$(DEPS)" != 0 ]; then scripts/install-deps clang; fi

# A first build should not stop on a warning a newer compiler finds: run and bench warn, test and CI refuse.
run: deps
	@cmake -S . -B $(RELEASE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCOURTROVER_TESTS=OFF \
		-DCOURTROVER_WERROR=OFF >/dev/null
	@cmake --build $(RELEASE) --target courtrover courtrover-backend -j $(JOBS)
	@$(RELEASE)/bin/courtrover $(ARGS)

test: deps
	@cmake -S . -B $(TESTING) $(GENERATOR) -DCMAKE_BUILD_TYPE=Test -DCMAKE_CXX_FLAGS_TEST="-O1 -g1" \
		-DCOURTROVER_SANITIZE=ON -DCOURTROVER_WERROR=ON >/dev/null
	@cmake --build $(TESTING) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(TESTING) -j $(JOBS) --output-on-failure --timeout 300

bench: deps
	@cmake -S . -B $(BENCH) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCOURTROVER_TESTS=OFF \
		-DCOURTROVER_BENCH=ON -DCOURTROVER_WERROR=OFF >/dev/null
	@cmake --build $(BENCH) -j $(JOBS)
	@rm -rf $(BENCH)/results && mkdir -p $(BENCH)/results
	@for b in $(BENCH)/bin/*_bench; do echo "== $$b"; \
		$$b --benchmark_out=$(BENCH)/results/$$(basename $$b).json --benchmark_out_format=json || exit 1; done
	@$(BENCH)/bin/bench_summary $(BENCH)/results/*.json

# Every library is compiled with clang's coverage for libFuzzer (-fsanitize=fuzzer-no-link), ASan and UBSan;
# the fuzz targets are added to the build by fuzz/fuzz.cmake. Line tables (-g1) are all a sanitizer's or a
# crash's stack needs, and compile in about two thirds of the time full debug information takes.
$(CLANG)/build.ninja: deps-clang
	@cmake -S . -B $(CLANG) $(GENERATOR) -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS_FUZZ="-O1 -g1 -fsanitize=fuzzer-no-link" -DCOURTROVER_SANITIZE=ON \
		-DCOURTROVER_WERROR=ON -DCOURTROVER_BENCH=ON \
		-DCMAKE_PROJECT_courtrover_INCLUDE=$(CURDIR)/fuzz/fuzz.cmake >/dev/null

clang: $(CLANG)/build.ninja
	@cmake --build $(CLANG) -j $(JOBS)

# New inputs collect in $(CLANG)/fuzz/corpus/<target>; the checked-in seeds are read from fuzz/seeds/<target>.
# A crash fails the run and keeps its input in $(CLANG)/fuzz/crashes.
fuzz: $(CLANG)/build.ninja
	@cmake --build $(CLANG) --target $(addsuffix _fuzz,$(FUZZ_TARGETS)) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do scripts/fuzz $(CLANG) $$t $(FUZZ_SECONDS) || exit 1; done

format:
	@command -v clang-format >/dev/null || { echo "make format needs clang-format:" \
		"scripts/install-deps format (or apt-get install clang-format)"; exit 1; }
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
