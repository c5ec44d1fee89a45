# The two commands of the README (play, test) and their companions.
# Each one installs what is missing, builds, then runs.

.PHONY: play test test-asan bench deps

deps:
	@scripts/install-deps

play: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev --target kagee
	./build/dev/app/kagee $(ARGS)

test: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev
	ctest --preset dev

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	ctest --preset asan

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	./build/release/bench/kagee_bench
	bench/measure-app build/release/app/kagee
