# The whole set-up on a fresh Debian 12 machine: `make play` or `make test`.
BUILD ?= build
JOBS ?= 2
PAQUETS := cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  libfontconfig1-dev fonts-dejavu-core googletest libgtest-dev libbenchmark-dev \
  xvfb xdotool imagemagick x11-utils python3 python3-pil hunspell hunspell-fr wfrench sox

.PHONY: play test build deps bench clean

deps:
	@manque=$$(for p in $(PAQUETS); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$manque" ]; then \
	  echo "Installing: $$manque"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$manque; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD) && ./vorgal

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/vorgal_bench
	bash bench/cpu_idle.sh $(BUILD)/vorgal

clean:
	rm -rf $(BUILD)
