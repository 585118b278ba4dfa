# make run   - installs what is missing, builds an optimised courtrover and runs the main job
# make test  - builds with ASan and UBSan (-O1 -g) and runs every test
# make bench - builds optimised and runs the benchmarks

JOBS      ?= $(shell nproc)
GENERATOR := -G Ninja
RELEASE   := build/release
TESTING   := build/test
BENCH     := build/bench
ARGS      ?=

.PHONY: run test bench deps format clean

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

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
