# Thin front over CMake presets. `make play` and `make test` are all a newcomer needs.
PRESET ?= release
TEST_PRESET ?= debug
JOBS ?= $(shell nproc)
WERROR ?= $(if $(WAYMARK_WERROR),$(WAYMARK_WERROR),OFF)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: deps deps-play play build test bench fuzz trials soak install deb cross-arm64 deb-arm64 web web-serve test-web bench-web clean

deps:
	@scripts/setup-deps

# Only what the game needs to build and run.
deps-play:
	@scripts/setup-deps play

build: deps
	@cmake --preset $(PRESET) -DWAYMARK_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

# The game and its generated assets only (the play preset: no tests, benchmarks, fuzzers or tools).
play: deps-play
	@cmake --preset play -DWAYMARK_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset play -j $(JOBS)
	./build/play/waymark $(ARGS)

test: deps
	@cmake --preset $(TEST_PRESET) -DWAYMARK_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset $(TEST_PRESET) -j $(JOBS)
	tests/support/ctest-with-empty-home --preset $(TEST_PRESET) -j $(JOBS)

bench: deps
	@cmake --preset release -DWAYMARK_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset release -j $(JOBS)
	scripts/run-benchmarks build/release

# Long fuzzing, every target on several cores, growing the committed corpora (fuzz/fuzz-all.sh:
# FUZZ_SECONDS, FUZZ_RUNS, FUZZ_JOBS, FUZZ_TARGETS, FUZZ_MERGE).
fuzz: deps
	fuzz/fuzz-all.sh build/fuzz

# The save-file trials at full counts and a short fuzz round, with a report (tests/trials/run-trials).
trials: deps
	@cmake --preset $(TEST_PRESET) -DWAYMARK_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset $(TEST_PRESET) -j $(JOBS) --target save_trials save_writer
	tests/trials/run-trials build/$(TEST_PRESET)

# Random input in every scene under the address and undefined-behaviour sanitizers (tools/soak/soak):
# SOAK_SEEDS scripts per scene, SOAK_FRAMES frames each, SOAK_JOBS at a time; each failure is kept
# with its script and replay command in build/asan/soak/failures/, the summary in build/asan/soak/report.txt.
SOAK_SEEDS ?= 20
SOAK_FRAMES ?= 2400
SOAK_JOBS ?= $(shell echo $$(( ($(JOBS) + 1) / 2 )))
soak: deps
	@cmake --preset asan -DWAYMARK_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target waymark soakgen
	tools/soak/soak build/asan --seeds $(SOAK_SEEDS) --frames $(SOAK_FRAMES) --jobs $(SOAK_JOBS)

# The game, its tools, assets, desktop entry, icons, metadata and manual pages under $(PREFIX)
# (DESTDIR is honoured for staged installs).
install: build
	cmake --install build/$(PRESET) --prefix $(PREFIX)

# A Debian package of the release build: build/release/waymark_<version>_<arch>.deb
deb: build
	cd build/$(PRESET) && cpack -G DEB

# arm64 (Linux phones): cross-built against a sysroot of Debian's arm64 packages, the whole suite
# run under qemu (scripts/cross-arm64). Not part of `make test`: it takes a while.
cross-arm64:
	scripts/cross-arm64 all

# The arm64 Debian package of the cross build: build/cross-arm64/waymark_<version>_arm64.deb
deb-arm64:
	scripts/cross-arm64 deb

# The web edition in build/web/ (scripts/web-build): SDL2, Bullet, FreeType and libsndfile built for
# wasm from Debian's source packages once (build/web-deps), then the game with Debian's emscripten.
web:
	scripts/web-build

# Serves build/web/ to the network (a phone on the same network): WEB_HOST, WEB_PORT; WEB_CERT and
# WEB_KEY for https (see the README: a phone's browser gives device orientation to https only).
WEB_HOST ?= 0.0.0.0
WEB_PORT ?= 8080
web-serve: web
	node web/serve.js --root build/web --host $(WEB_HOST) --port $(WEB_PORT) \
	  $(if $(WEB_CERT),--cert $(WEB_CERT) --key $(WEB_KEY))

# The web edition in a real browser (headless Chromium through playwright-core): tests/web/run.
test-web: web
	@cmake --preset $(TEST_PRESET) -DWAYMARK_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset $(TEST_PRESET) -j $(JOBS) --target waymark
	tests/web/run build/$(TEST_PRESET)/waymark build/web

# The web edition's figures beside the desktop's (bench/web-figures.mjs): download size, time to the
# title in headless Chromium, the level-16 frame cost in wasm as a ratio to native.
bench-web: web
	@cmake --preset play -DWAYMARK_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset play -j $(JOBS) --target waymark
	scripts/web-deps tools
	NODE_PATH=build/web-test/node_modules node bench/web-figures.mjs build/play/waymark build/web

clean:
	rm -rf build
