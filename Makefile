# Front door: `make run` plays, `make test` checks everything.
JOBS      ?= $(shell nproc)
CMAKE_GEN := -G Ninja
RELEASE   := build/release
ASAN      := build/asan
BENCH     := build/bench
FUZZ      := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test test-release test-asan bench fuzz content pak contact-sheet gui-sheet screens-sheet clean

all: build

deps:
	@bash scripts/install-deps.sh

# Optimised, without debug information: the tests and the game build fastest so.
$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE='-O2 -DNDEBUG'

# Light optimisation and line tables keep the sanitizer run quick while its
# reports still name files and lines.
$(ASAN)/build.ninja: | deps
	cmake -S . -B $(ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG='-O1 -g1' -DQUILL_SANITIZE=ON

$(BENCH)/build.ninja: | deps
	cmake -S . -B $(BENCH) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUILL_TESTS=OFF -DQUILL_BENCH=ON

$(FUZZ)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_TESTS=OFF -DQUILL_FUZZ=ON

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	./$(RELEASE)/quillmere

test: test-release test-asan

# A test still running after ten minutes has hung: it fails by name rather
# than holding up the whole run.
CTEST := ctest --timeout 600 --output-on-failure

test-release: build
	$(CTEST) --test-dir $(RELEASE) -j $(JOBS)

test-asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(CTEST) --test-dir $(ASAN) -j $(JOBS)

# Each benchmark runs inside the build folder, so nothing it writes lands in
# the working tree.
bench: deps $(BENCH)/build.ninja
	cmake --build $(BENCH) -j $(JOBS)
	@set -e; for b in $(BENCH)/bench/bench_*; do echo "== $$b"; (cd $(BENCH) && ./bench/$$(basename $$b)); done

# Each target starts from its seeds and keeps what it finds, findings
# included, below build/fuzz.
fuzz: deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_targets
	@set -e; for f in $(FUZZ)/fuzz/fuzz_*; do n=$$(basename $$f); echo "== $$n"; \
	  mkdir -p $(FUZZ)/corpus/$$n $(FUZZ)/findings; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ)/findings/$$n- \
	    $(FUZZ)/corpus/$$n $(FUZZ)/seeds/$$n; done

# Redraws the pictures and fonts, resynthesizes the sounds and rewrites the
# level set, sprite, effect and tile-map files under data/; same bytes every run.
content: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target art sfx fonts levels content_xml
	./$(RELEASE)/art data qm.png
	./$(RELEASE)/sfx data
	./$(RELEASE)/fonts data
	./$(RELEASE)/levels data
	./$(RELEASE)/content_xml data

# data/ packed into build/release/data.pak beside the game and a copy of its
# icon, as every build does: the game started there plays from the archive
# alone (`cd build/release && ./quillmere`).
pak: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target data_pak

# Every sprite state, tile and effect drawn by the real renderer into one
# labelled picture, build/contact_sheet.png, on a private X server.
contact-sheet: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target contact_sheet
	xvfb-run -a -s "-screen 0 1024x768x24" ./$(RELEASE)/contact_sheet build/contact_sheet.png

# The screens' pictures, put together into sample screens and shown one by
# one, in build/gui_sheet.png.
gui-sheet: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target contact_sheet
	xvfb-run -a -s "-screen 0 1024x768x24" ./$(RELEASE)/contact_sheet --gui build/gui_sheet.png

# Every screen of the game with its dialogs, as the game draws them, in
# build/screens_sheet.png.
screens-sheet: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target contact_sheet
	xvfb-run -a -s "-screen 0 1024x768x24" ./$(RELEASE)/contact_sheet --screens build/screens_sheet.png

clean:
	rm -rf build
