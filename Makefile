# The project's commands; each runs the package set-up first.
JOBS ?= $(shell nproc)

.PHONY: setup run test test-asan build build-asan bench clean

setup:
	@bash tools/setup.sh

build: setup
	@test -f build/default/build.ninja || cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-asan: setup
	@test -f build/asan/build.ninja || cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build
	./build/default/app/tessily run

test: build
	ctest --preset default -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
