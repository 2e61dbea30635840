# The front door. Each target installs what is missing, then hands over to CMake's presets.

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests bench cmake -name '*.h' -o -name '*.cpp')
CLANG_FORMAT ?= clang-format-19

# $(call build,PRESET[,TARGET])
build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) --parallel $(JOBS) --target $(or $(2),all)
check = $(call build,$(1),$(2)) && ctest --preset $(1) --parallel $(JOBS)

.PHONY: test dev asan tsan run bench format format-check packages clean
.NOTPARALLEL:

test: packages
	$(call check,release)

dev asan tsan: packages
	$(call check,$@,kiv_tests)

run: packages
	$(call build,release,kiv_program)
	"build/release/KIV Tools Ostinel" $(ARGS)

bench: packages
	$(call build,release,kiv_bench)
	scripts/with-display.sh build/release/kiv_bench $(ARGS)

format: packages
	@$(CLANG_FORMAT) -i $(SOURCES)

format-check: packages
	@$(CLANG_FORMAT) --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages.sh

clean:
	rm -rf build
