# The two commands a newcomer needs: `make run` plays, `make test` tests.
# Both install what is missing (tools/bootstrap.sh), configure and build first.

BUILD   ?= build
BUILD_WEB ?= build-web
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
WERROR  ?= OFF
ARGS    ?=

.PHONY: all bootstrap configure build run test bench clean web web-run web-test

all: build

bootstrap:
	@bash tools/bootstrap.sh

configure: bootstrap
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || [ "$$(sed -n 's/^OINK_WERROR:BOOL=//p' $(BUILD)/CMakeCache.txt)" != "$(WERROR)" ]; then \
		cmake -S . -B $(BUILD) -DOINK_WERROR=$(WERROR); \
	fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/oinkahoy $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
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

clean:
	rm -rf $(BUILD) build-asan $(BUILD_WEB)
