# The two commands of the README: `make run` and `make test`.
# Both install what is missing, configure and build: `make run` what building
# and running need (scripts/install-deps) and the program alone, `make test`
# the test tools as well (scripts/install-deps --test), and the tests and
# benchmarks with warnings as errors (CHECKS, which CI gets through make test).
# The program and the tests have build folders of their own, and every
# configure says what it builds, so that `make run` after `make test` builds
# no test and uses no -Werror.
BUILD ?= build
TEST_BUILD ?= build-test
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PROGRAM_ONLY = -DBUILD_TESTING=OFF -DZIMBO_WERROR=OFF
CHECKS = -DBUILD_TESTING=ON -DZIMBO_WERROR=ON
# make test has installed every test tool: a test whose bus, speech server,
# Orca or Wayland compositor cannot start fails and names it, never skips.
REQUIRE_ALL = ZIMBO_REQUIRE_ALL_TOOLS=1

# Any report of the sanitizers fails the run; leaks of the program's own
# objects count, those inside the system's libraries are listed in the
# suppressions file.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: all deps test-deps configure build run test test-plain test-sanitize bench clean install package

all: build

deps:
	@./scripts/install-deps

test-deps:
	@./scripts/install-deps --test

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(PROGRAM_ONLY)

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

run: configure
	@cmake --build $(BUILD) --parallel $(JOBS) --target zimbo
	$(BUILD)/zimbo

test: test-plain test-sanitize

test-plain: test-deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIMBO_SANITIZE=OFF $(CHECKS)
	@cmake --build $(TEST_BUILD) --parallel $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen $(REQUIRE_ALL) ctest --output-on-failure --parallel $(JOBS) \
		--label-exclude bench

test-sanitize: test-deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZIMBO_SANITIZE=ON $(CHECKS)
	@cmake --build $(SANITIZE_BUILD) --parallel $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen $(REQUIRE_ALL) $(SANITIZER_ENV) \
		ctest --output-on-failure --parallel $(JOBS) --label-exclude no-sanitize

# The benchmarks, in the optimised test build, one after the other so that
# they do not measure each other; their figures are printed, nothing is
# asserted.
bench: test-deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIMBO_SANITIZE=OFF $(CHECKS)
	@cmake --build $(TEST_BUILD) --parallel $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --verbose --label-regex bench

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(SANITIZE_BUILD)

# `make install` installs under PREFIX (and DESTDIR, for staging);
# `make package` builds the Debian package build/zimbo_VERSION_ARCH.deb.
PREFIX ?= /usr/local

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: test-deps build
	cmake --build $(BUILD) --target package
