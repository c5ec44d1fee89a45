# The two commands of the README (play, test) and their companions.
# Each one installs what is missing, builds, then runs.

.PHONY: play test test-asan test-tsan build-clang fuzz bench content-report deps web serve-web test-web bench-web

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

# The content's difficulty curve, in build/release/content-report: the bot
# plays every baked figure in a fresh player's game (its results in
# autoplay.tsv), then kagee_content_report draws the contact sheet and writes
# the table. A figure the bot cannot solve ends its run; the report says so.
CONTENT_REPORT_DIR := build/release/content-report
content-report: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target kagee kagee_content_report
	@mkdir -p $(CONTENT_REPORT_DIR) && rm -f $(CONTENT_REPORT_DIR)/autoplay.tsv
	@figures=$$(find build/release/assets/content/figures -name '*.json' | wc -l); \
	player=$$(mktemp -d); \
	echo "The bot plays the $$figures figures"; \
	./build/release/app/kagee --headless --autoplay $$figures --no-ads --data-dir $$player \
	  --autoplay-results $(CONTENT_REPORT_DIR)/autoplay.tsv > $(CONTENT_REPORT_DIR)/autoplay.txt 2>&1 \
	  || echo "The bot did not solve every figure (its run: $(CONTENT_REPORT_DIR)/autoplay.txt)"; \
	rm -rf $$player
	./build/release/app/tools/kagee_content_report --content build/release/assets/content \
	  --shadow-setup assets/scenes/shadow.json --autoplay-results $(CONTENT_REPORT_DIR)/autoplay.tsv \
	  --font assets/fonts/DejaVuSans-Bold.ttf --out $(CONTENT_REPORT_DIR)

# The game as a web page, in build/web/dist: the desktop's dev build bakes
# the content and makes the sounds, scripts/build-web-deps compiles SQLite,
# Box2D and Google Benchmark to WebAssembly from their Debian sources, then
# the web preset builds the page (and the benchmark of its frame).
WEB_DEPS := build/web-deps
web: deps
	@scripts/install-deps --web
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev --target kagee_content kagee_sounds
	@NODE_PATH=/usr/share/nodejs scripts/build-web-deps $(WEB_DEPS)
	@cmake --preset web >/dev/null
	@cmake --build --preset web

# Serves the page on port WEB_PORT (8080) of every address of this machine:
# open the address it prints in a browser here, or on a phone on the same network.
WEB_PORT ?= 8080
serve-web: web
	scripts/serve-web --port $(WEB_PORT) build/web/dist

# The page played in the system's headless Chromium (tests/web).
test-web: web
	tests/web/run

# The frame of the scene "Game" as the page runs it (the same WebAssembly, in
# Node) and as the desktop's release build runs it, one after the other.
bench-web: web
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target kagee_bench
	@echo "== In the browser's WebAssembly (Node $$(node --version)) =="
	node --no-experimental-fetch build/web/bench/kagee_web_bench.js --benchmark_filter=GameSceneFrame
	@echo "== On the desktop (release) =="
	./build/release/bench/kagee_bench --benchmark_filter=GameSceneFrame
