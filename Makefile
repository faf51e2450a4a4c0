# The whole set-up on a fresh Debian 12 machine: `sh faire.sh play` or `sh faire.sh test` (it
# installs make first when it is missing, then runs the target here).
BUILD ?= build
# The monkey's build: AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
SAN ?= build-san
# The browser build (`make web`): the static site lands in $(WEB)/site.
WEB ?= build-web
# What npm installs for the browser storage test (tests/web): stamped by its hidden lock.
NODE_WEB := tests/web/node_modules/.package-lock.json
JOBS ?= 2
# The tests run one more at a time than there are jobs: the real-window and browser tests spend most of
# their time waiting for the game's own animations, and a third test keeps both cores busy meanwhile.
TEST_JOBS ?= 3
.PHONY: play test build deps deps-web web bench clean singe singe-build fuzz install deb recherche \
  recherche-ordre

# Every Debian package that building, playing, testing and regenerating the game needs. `sh faire.sh`
# reads these two lists from here (make itself may be missing) and installs what is missing.
PAQUETS := make cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  libespeak-ng-dev libfontconfig1-dev fonts-dejavu-core fonts-opendyslexic espeak-ng \
  googletest libgtest-dev libbenchmark-dev libbdd-dev clang clang-format \
  xvfb xdotool imagemagick x11-utils python3 python3-xlib python3-websocket \
  python3-pil python3-numpy python3-fonttools zopfli hunspell hunspell-fr wfrench sox \
  desktop-file-utils appstream dpkg-dev file
# What the browser build and its tests add: Emscripten, the libraries' sources through apt-get source,
# lame to make the sounds MP3 for the site (fonttools, which cuts its fonts, is in PAQUETS: the tools use it
# too), the tests' browsers (WebKitGTK's through webkit2gtk-driver, which brings its MiniBrowser), and Node.js
# with npm for the tests' puppeteer-core (tests/web/package.json). `sh faire.sh web` and `sh faire.sh test`
# install them.
PAQUETS_WEB := emscripten lame chromium firefox-esr webkit2gtk-driver nodejs npm

# The packages missing from PAQUETS (deps-web: PAQUETS_WEB too), installed with apt-get (sudo for a player).
deps:
	@sh faire.sh deps
deps-web:
	@sh faire.sh deps web

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORGAL_WEB=$(abspath $(WEB))
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD) && ./vorgal

# The game for the browser: a static site in $(WEB)/site (platform/web/construire.sh).
web: deps-web
	JOBS=$(JOBS) bash platform/web/construire.sh $(WEB)

# The site first, which the browser test plays in Chromium; the sanitized monkey runs among the
# other tests (ctest `singe`), beside the search over game states.
test: build web singe-build $(NODE_WEB)
	cd $(BUILD) && VORGAL_SINGE=$(abspath $(SAN))/vorgal_singe ctest --output-on-failure -j $(TEST_JOBS)

# The storage test's puppeteer-core, installed from its lock when missing or older than the lock.
$(NODE_WEB): tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund
	touch $@

# 10 000 random inputs over four seeds under the sanitizers (tests/singe/long.sh: 100 000).
# -O1: a sanitized build that compiles quickly and still runs the monkey fast.
# The search over every state of the game, from a new game to the ending, telling how it goes (`make test` runs it quietly).
recherche: build
	$(BUILD)/vorgal_recherche --bavard --indice-faux 1 --piege 5 15 22

# The search's variable order learnt anew (after the game's flags or objects change): the search
# starts from it, and pays for moving the variables only if the sets outgrow it.
recherche-ordre: build
	$(BUILD)/vorgal_recherche --bavard --ordre /dev/null --apprendre tests/recherche/ordre.txt

singe-build: deps
	cmake -S . -B $(SAN) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
	  -DVORGAL_SANITIZE=ON -DVORGAL_WERROR=ON -DBUILD_TESTING=OFF
	cmake --build $(SAN) --target vorgal_singe -j $(JOBS)

singe: singe-build
	bash tests/singe/court.sh $(SAN)/vorgal_singe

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
