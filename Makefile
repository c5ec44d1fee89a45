# The two commands of the README (play, test) and their companions.
# Each one installs what is missing, builds, then runs.

.PHONY: play test test-asan test-tsan build-clang fuzz bench deps

# Tests run as many at a time as the machine has cores.
TEST_JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps

play: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev --target kagee
	./build/dev/app/kagee $(ARGS)

test: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev
	ctest --preset dev -j $(TEST_JOBS)

# The test preset names the leak checker's suppressions (tests/lsan.supp).
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	ctest --preset asan -j $(TEST_JOBS)

# The tests that run work on several threads, under ThreadSanitizer: only
# the game's test program is built for it.
TSAN_TESTS ?= MainThreadExecuter|ThreadedPromoPlugin|PromoOverlays
test-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan
	ctest --preset tsan -j $(TEST_JOBS) -R '$(TSAN_TESTS)'

# Everything, tests included, compiled by clang with the sanitizers.
build-clang: deps
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang

# Each reader's fuzz target for FUZZ_SECONDS seconds (60 unless told).
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	fuzz/run build/fuzz $${FUZZ_SECONDS:-60}

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	./build/release/bench/kagee_bench --benchmark_enable_random_interleaving=true
	bench/measure-app build/release/app/kagee
