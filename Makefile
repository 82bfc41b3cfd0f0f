# The two commands a player or developer needs: `make run` and `make test`.
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
ASAN_BUILD ?= build-asan
# Configured only, never built: its compile_commands.json is what clang-tidy reads in `make lint`.
LINT_BUILD ?= build-lint
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all setup build run test package package-check sanitize lint bench fuzz format clean item-art item-art-check item-sheets assets assets-check

all: build

setup:
	@bash scripts/setup

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/orvane $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The .deb and .tar.gz of the installed tree (build/packages/), and lintian's verdict on the .deb.
package: build
	cd $(BUILD) && cpack

package-check: package
	lintian --fail-on error $(BUILD)/packages/orvane_*.deb

# The same suite built apart with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer: any
# memory fault, undefined behaviour or leak fails its test. -O1 keeps it quick; asserts stay on.
SANITIZE_FLAGS ?= -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	-DORVANE_SANITIZE=ON -DORVANE_BENCH=OFF
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) $(SANITIZE_FLAGS)

sanitize: setup $(ASAN_BUILD)/CMakeCache.txt
	$(SANITIZE_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

# Formatting of src/, the one-way includes between its layers, and clang-tidy's checks over src/
# (.clang-tidy). The compile commands come from a build directory of the lint's own, so that the
# flags `make test` configures its build with are never decided here.
lint: setup
	bash scripts/lint $(LINT_BUILD) $(JOBS)

bench: build
	bash scripts/bench $(BUILD)

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DORVANE_FUZZ=ON -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	bash scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Regenerate the screen art, sounds, music, intro video and asset manifest (outputs are committed).
assets:
	bash tools/regenerate.sh

assets-check:
	bash tools/regenerate.sh --check

# Item pictures: rerun the generator (it rewrites assets/art/items/**, its MANIFEST.md and
# assets/data/item_offsets.json), check the committed files against it, or render contact sheets.
item-art:
	python3 tools/items/generate.py

item-art-check:
	python3 tools/items/generate.py --check

item-sheets: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target art_tests
	ORVANE_CONTACT_SHEETS=$(CURDIR)/docs/item_sheets ./$(BUILD)/art_tests --gtest_filter=ItemArt.ContactSheets
	@echo "contact sheets in docs/item_sheets/"

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(ASAN_BUILD) $(LINT_BUILD)
