# The two commands a newcomer needs: `make run` plays, `make test` tests.
# Both install what is missing (tools/bootstrap.sh) and configure first; `make run` builds only
# the game, `make test` the game, the tests and the tools they run (`make bench` the benchmarks).

BUILD   ?= build
BUILD_WEB ?= build-web
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
WERROR  ?= OFF
ARGS    ?=
# `make fuzz`: the libFuzzer targets in their own clang build, each run for FUZZ_SECONDS.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
# `make install`: the game, its content, desktop entry, icons, metainfo and manual page under PREFIX
# (DESTDIR is honoured). `make package`: the Debian package, from its own release build.
PREFIX  ?= /usr/local
BUILD_PACKAGE ?= build-package

.PHONY: all bootstrap configure build run test bench fuzz clean web web-run web-test install package

all: build

bootstrap:
	@bash tools/bootstrap.sh

configure: bootstrap
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || [ "$$(sed -n 's/^OINK_WERROR:BOOL=//p' $(BUILD)/CMakeCache.txt)" != "$(WERROR)" ]; then \
		cmake -S . -B $(BUILD) -DOINK_WERROR=$(WERROR); \
	fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target oinkahoy
	./$(BUILD)/oinkahoy $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target oinkahoy_bench
	./$(BUILD)/bench/oinkahoy_bench $(ARGS)

# The game in a browser: `make web` builds build-web/ (the libraries once, into a cache outside
# the repository), `make web-run` serves it on localhost, `make web-test` plays it in headless
# Chromium.
web:
	@bash tools/bootstrap.sh web
	@BUILD_WEB=$(BUILD_WEB) JOBS=$(JOBS) WERROR=$(WERROR) bash tools/web/build.sh

web-run: web
	node tools/web/serve.mjs $(BUILD_WEB) $${PORT:-8080}

web-test: web
	@BUILD_WEB=$(BUILD_WEB) bash tools/web/test.sh

install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target oink_install_files
	cmake --install $(BUILD) --prefix "$(PREFIX)"

package: bootstrap
	@cmake -S . -B $(BUILD_PACKAGE) -DCMAKE_BUILD_TYPE=Release -DOINK_WERROR=$(WERROR) \
		-DOINK_TESTS=OFF -DOINK_BENCH=OFF -DOINK_TOOLS=OFF >/dev/null
	@cmake --build $(BUILD_PACKAGE) -j $(JOBS)
	@rm -f $(BUILD_PACKAGE)/packages/*.deb
	cd $(BUILD_PACKAGE) && cpack --config CPackConfig.cmake
	@ls $(BUILD_PACKAGE)/packages/*.deb

fuzz: bootstrap
	@if [ ! -f $(FUZZ_BUILD)/CMakeCache.txt ]; then \
		cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++-14 -DOINK_FUZZ=ON -DOINK_TESTS=OFF -DOINK_BENCH=OFF; \
	fi
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target oink_fuzz
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-asan $(FUZZ_BUILD) $(BUILD_WEB) $(BUILD_PACKAGE)
