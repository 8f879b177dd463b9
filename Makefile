# The two commands a newcomer needs: `make play` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build play test install package test-asan test-tsan fuzz lint bench soak screenshots format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/src/prankhouse $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The game, its data, its menu entry, icon and AppStream metadata under PREFIX.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package of the same, in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPRANKHOUSE_SANITIZE=ON -DPRANKHOUSE_BENCH=OFF

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

$(TSAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRANKHOUSE_TSAN=ON -DPRANKHOUSE_BENCH=OFF

# The ad networks raise their reports on their own threads; this build checks every handoff.
test-tsan: deps $(TSAN_BUILD)/build.ninja
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	cd $(TSAN_BUILD) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan.supp" ctest --output-on-failure -j $(JOBS)

# Each parser of outside input under libFuzzer for FUZZ_SECONDS, from the walkthroughs and the
# test scripts as seeds. The corpus grows in $(FUZZ_BUILD)/corpus/ from run to run; a finding is
# written to $(FUZZ_BUILD)/findings/ and stops the run. Not part of `make test`.
$(FUZZ_BUILD)/build.ninja: | deps
	@scripts/install-deps fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DPRANKHOUSE_FUZZ=ON -DBUILD_TESTING=OFF -DPRANKHOUSE_BENCH=OFF

fuzz: deps $(FUZZ_BUILD)/build.ninja
	@scripts/install-deps fuzz
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for t in preferences ads navcache occlusioncache console_line options; do \
	  corpus=$(FUZZ_BUILD)/corpus/$$t; mkdir -p $$corpus $(FUZZ_BUILD)/findings; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 \
	    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/$$t- \
	    $$corpus walkthroughs tests/scripts || exit 1; \
	done

# clang-tidy's bug-prone and performance checks (.clang-tidy) over every source under src/,
# through the compile database of $(BUILD); any finding fails.
lint: build
	@scripts/install-deps lint
	run-clang-tidy-14 -p $(BUILD) -quiet -j $(JOBS) '$(CURDIR)/src/'

# The benchmarks that draw run on a virtual display with software GL on two threads.
bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; \
	  case $$b in \
	    *render_frame|*guns_drawn) LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" $$b || exit 1 ;; \
	    *) $$b $(BENCH_ARGS) || exit 1 ;; \
	  esac; done

# Random play in one process for SOAK_SECONDS (default ten minutes), with the advertisements on
# and off side by side, each printing its resident memory as it goes; fails when either grew or
# shrank by more than 5% after its first minute. Not part of `make test`.
SOAK_SECONDS ?= 600
soak: build
	@rm -f $(BUILD)/soak-ads-*.txt
	@$(BUILD)/bench/soak_random_play --seconds $(SOAK_SECONDS) --ads on > $(BUILD)/soak-ads-on.txt 2>&1 & on=$$!; \
	  $(BUILD)/bench/soak_random_play --seconds $(SOAK_SECONDS) --ads off > $(BUILD)/soak-ads-off.txt 2>&1; off=$$?; \
	  wait $$on; on=$$?; cat $(BUILD)/soak-ads-on.txt $(BUILD)/soak-ads-off.txt; \
	  test $$on -eq 0 && test $$off -eq 0

screenshots: build
	scripts/screenshots $(BUILD)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
