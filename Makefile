# The whole set-up on a fresh Debian 12 machine: `make play` or `make test`.
BUILD ?= build
# The monkey's build: AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
SAN ?= build-san
# The browser build (`make web`): the static site lands in $(WEB)/site.
WEB ?= build-web
JOBS ?= 2
PAQUETS := cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libespeak-ng-dev libbdd-dev \
  libfontconfig1-dev fonts-dejavu-core googletest libgtest-dev libbenchmark-dev \
  xvfb xdotool imagemagick x11-utils python3 python3-pil python3-numpy python3-xlib hunspell hunspell-fr \
  wfrench sox espeak-ng clang clang-format make \
  desktop-file-utils appstream dpkg-dev file
# What the browser build and its test add (Emscripten; the libraries' sources through apt-get
# source; the test's browser and its DevTools client), installed by `make web` alone.
PAQUETS_WEB := cmake make emscripten dpkg-dev fonts-dejavu-core chromium python3 python3-websocket python3-pil

.PHONY: play test build deps deps-web web bench clean singe fuzz install deb recherche

deps: LISTE = $(PAQUETS)
deps-web: LISTE = $(PAQUETS_WEB)
deps deps-web:
	@manque=$$(for p in $(LISTE); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$manque" ]; then \
	  echo "Installing: $$manque"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$manque; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORGAL_WEB=$(abspath $(WEB))
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD) && ./vorgal

# The game for the browser: a static site in $(WEB)/site (platform/web/construire.sh).
web: deps-web
	JOBS=$(JOBS) bash platform/web/construire.sh $(WEB)

# The site first: the browser test plays it in Chromium.
test: build web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) singe

# 10 000 random inputs over four seeds under the sanitizers (tests/singe/long.sh: 100 000).
# -O1: a sanitized build that compiles quickly and still runs the monkey fast.
SANITISEURS := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# The search over every state of the game, from a new game to the ending, telling how it goes (`make test` runs it quietly).
recherche: build
	$(BUILD)/vorgal_recherche --bavard

singe: deps
	cmake -S . -B $(SAN) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
	  -DVORGAL_SANITIZE=ON -DVORGAL_WERROR=ON -DBUILD_TESTING=OFF
	cmake --build $(SAN) --target vorgal_singe -j $(JOBS)
	$(SANITISEURS) $(SAN)/vorgal_singe --graines 1-4 --evenements 2500 --partie 300 --salles 1,2,3,4,5,8,9 \
	  --fenetres lettre_en_trop,suites,feuille_musique,anagrammes,familles,expressions,aide

# The save reader under libFuzzer (clang); tests/fuzz/lancer.sh [runs] for a longer run.
fuzz: deps
	bash tests/fuzz/lancer.sh

# The program into $(PREFIX)/bin, its data into $(PREFIX)/share/vorgal, with its desktop
# entry, icons and metainfo; DESTDIR=/some/folder stages it there instead.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package (installed under /usr), written into $(BUILD).
deb: build
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/vorgal_bench
	bash bench/cpu_idle.sh $(BUILD)/vorgal

clean:
	rm -rf $(BUILD) $(SAN) $(WEB)
