# SPDX-License-Identifier: GPL-3.0-or-later
# Top-level commands. `make test` and `make run` do all the set-up they need.
BUILD   ?= build
TYPE    ?= RelWithDebInfo
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=
# Fuzzing: a clang build of the readers and their libFuzzer targets.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 5
# Sanitizers: everything built with AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: deps configure build test run bench dados clean fuzz-build fuzz test-asan package web web-serve

deps:
	@bash scripts/install-deps.sh

configure: deps
	@mkdir -p $(BUILD)
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) $(CMAKE_FLAGS) > $(BUILD)/configure.log 2>&1 \
		|| { cat $(BUILD)/configure.log; exit 1; }

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build fuzz-build web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

run: build
	@if [ -x $(BUILD)/tormalis-rs ]; then \
		cd $(BUILD) && ./tormalis-rs; \
	else \
		echo "The program tormalis-rs is not there yet; the libraries and tests are built."; \
	fi

# The page: the core in WebAssembly, its data and scripts, in $(BUILD)/web.
web: deps
	@bash scripts/construir-web.sh $(BUILD)

# The page served from this machine only (PORTA=8080 by default).
PORTA ?= 8080
web-serve: web
	@node web/servir.mjs $(BUILD)/web $(PORTA)

# The Debian packages (programs and data) in $(BUILD)/pacotes.
package: build
	@cd $(BUILD) && cpack

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done
	@if [ -d $(BUILD)/web ]; then node bench/web/bench_consulta.mjs $(BUILD)/web; fi

dados: configure
	@cmake --build $(BUILD) -j $(JOBS) --target dados

test-asan:
	@$(MAKE) --no-print-directory build BUILD=$(ASAN_BUILD) CMAKE_FLAGS="$(CMAKE_FLAGS) -DTORMALIS_SANITIZE=ON"
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	@mkdir -p $(FUZZ_BUILD)
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DTORMALIS_FUZZ=ON > $(FUZZ_BUILD)/configure.log 2>&1 || { cat $(FUZZ_BUILD)/configure.log; exit 1; }
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
