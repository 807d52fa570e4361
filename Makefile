# The project's commands. Each installs the Debian packages that are missing, then builds what it needs.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 20
FUZZ_TARGETS ?=
SOURCES = $(shell git ls-files -co --exclude-standard '*.h' '*.cpp')

.PHONY: all run bench test check fuzz format deps clean

all: build-release

run: build-release
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY),)
	@build/release/bin/qor-view --picture build/assembly.png
	@echo "There is no display, so the picture went to build/assembly.png."
else
	@build/release/bin/qor-view
endif

bench: build-release
	@build/release/bin/qor-bench 10000
	@build/release/bin/qor-bench 100000

test: test-release

check: test-sanitize test-thread
	@clang-format --dry-run -Werror $(SOURCES)
	@scripts/check-headers.sh

fuzz:
	@scripts/install-deps.sh clang-16 libclang-rt-16-dev llvm-16
	@$(MAKE) --no-print-directory build-fuzz
	@scripts/fuzz.sh $(FUZZ_SECONDS) $(JOBS) $(FUZZ_TARGETS)

format: deps
	@clang-format -i $(SOURCES)

deps:
	@scripts/install-deps.sh

clean:
	rm -rf build

build-%: deps
	@test -f build/$*/build.ninja || cmake --preset $*
	cmake --build --preset $* -j $(JOBS)

# The thread sanitizer cannot start where the kernel spreads addresses very widely, so ask it not to, if we may.
test-thread: WRAPPER = $(shell setarch -R true 2>/dev/null && echo setarch -R)

test-%: build-%
	$(WRAPPER) ctest --preset $* -j $(JOBS)
