# The two commands of the README: `make run` and `make test`.
# Both install what is missing (scripts/install-deps), configure and build.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test clean

all: build

deps:
	@./scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	./$(BUILD)/zimbo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

clean:
	rm -rf $(BUILD)
