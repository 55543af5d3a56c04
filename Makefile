# The two commands a new user runs: `make play` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build test play bench sanitize fuzz clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DQUENDRAL_WERROR=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 600

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of its own. Any
# report fails the test that made it (the sanitizers end the process with an error status).
SANITIZE_BUILD ?= build-sanitize
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DQUENDRAL_WERROR=ON -DQUENDRAL_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
	 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	 ctest --test-dir $(SANITIZE_BUILD) -j $(JOBS) --output-on-failure --timeout 1800

# The fuzz targets of tests/fuzz under libFuzzer (clang), each for FUZZ_SECONDS, in a build folder of its own.
# New inputs collect in $(FUZZ_BUILD)/corpus/<target>; a finding is written to $(FUZZ_BUILD)/findings/<target>/
# and stops the run: mend it, and add the file to tests/fuzz/corpus/<target>/, where `make test` replays it.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	@command -v clang++ >/dev/null 2>&1 || { echo "make fuzz needs clang (apt-get install clang)"; exit 1; }
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DQUENDRAL_FUZZ=ON -DQUENDRAL_DESKTOP=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz
	@for seeds in tests/fuzz/corpus/*/; do \
	  target=$$(basename $$seeds); \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$target $(FUZZ_BUILD)/findings/$$target; \
	  echo "fuzz: $$target for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/tests/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/$$target/ \
	    $(FUZZ_BUILD)/corpus/$$target $$seeds || exit 1; \
	done

play: build
	@$(BUILD)/quendral

bench: build
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
