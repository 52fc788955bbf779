# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README (make run, make test) and a few more.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

RELEASE_DIR := build/release
VERSION := $(shell grep -m 1 -o 'Orvanel VERSION [0-9.]*' CMakeLists.txt | cut -d ' ' -f 3)
PACKAGE := $(RELEASE_DIR)/orvanel_$(VERSION)_$(shell dpkg --print-architecture 2>/dev/null || echo amd64).deb
TEST_DIR := build/test
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
# The test run builds everything with warnings as errors, so that the tree stays free of them; a
# plain build does not, so that a newer compiler's new warnings do not stop it.
WARNINGS_AS_ERRORS ?= OFF
STRICT := -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)

# Sanitizer reports stop the test with a stack; Qt's own known leaks, and only those, may be
# listed in tests/lsan.supp.
SANITIZER_ENV := ASAN_OPTIONS=check_initialization_order=1:detect_leaks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	$(if $(wildcard tests/lsan.supp),LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp)

.PHONY: all deps build run test package bench fuzz format clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF $(STRICT)
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	$(RELEASE_DIR)/bin/orvanel

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANEL_SANITIZE=ON \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
	$(MAKE) package WARNINGS_AS_ERRORS=ON
	bash tests/package/package_test.sh $(PACKAGE)
	$(MAKE) fuzz FUZZ_SECONDS=10 WARNINGS_AS_ERRORS=ON

# The Debian package of the release build, with its dependencies from dpkg-shlibdeps.
package: build
	cd $(RELEASE_DIR) && cpack -G DEB

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF -DORVANEL_BENCH=ON $(STRICT)
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash bench/run.sh $(BENCH_DIR)

fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANEL_TESTS=OFF -DORVANEL_QT=OFF -DORVANEL_FUZZ=ON $(STRICT)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run.sh $(FUZZ_DIR)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
