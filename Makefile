# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps configure build bench package test-sanitize fuzz fuzz-smoke clean

run: build
	$(BUILD)/app/zentavo

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(BUILD)-release -j $(JOBS) --target bench_engine make_realistic_tokens zentavo-keys
	$(BUILD)-release/bench/bench_engine
	bench/player_speed.sh $(BUILD)-release
	bench/player_memory.sh $(BUILD)-release

# A Debian package of the release build: build-release/zentavo_<version>_<arch>.deb
package: deps
	cmake -S . -B $(BUILD)-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(BUILD)-release -j $(JOBS)
	cd $(BUILD)-release && cpack

# Every test again, built with clang's AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-sanitize -DZENTAVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS)

# libFuzzer targets (clang); `make fuzz-smoke` runs each for a minute, and
# `scripts/fuzz-run.sh SECONDS` for as long as you like.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DZENTAVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS)

fuzz-smoke: fuzz
	FUZZ_BUILD=$(BUILD)-fuzz scripts/fuzz-run.sh 60

deps:
	scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-release $(BUILD)-sanitize $(BUILD)-fuzz
