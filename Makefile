# The two commands a newcomer needs: `make run` plays, `make test` tests.
# Both install what is missing (tools/bootstrap.sh), configure and build first.

BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
WERROR  ?= OFF
ARGS    ?=

.PHONY: all bootstrap configure build run test bench clean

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

clean:
	rm -rf $(BUILD) build-asan
