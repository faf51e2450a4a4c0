# The libraries of the browser build, compiled from Debian's sources with emcc, without
# their own configure steps (SDL2's alone takes about 20 minutes under emcc): SDL2 with its
# Emscripten configuration header, SDL2_image reading PNG through its bundled stb_image,
# FreeType with its TrueType modules only, SDL2_ttf without HarfBuzz.
# make -f platform/web/bibliotheques.mk SOURCES=<sources folder> SORTIE=<output folder>
SOURCES ?= build-web/sources
SORTIE ?= build-web/bibliotheques
ICI := $(dir $(lastword $(MAKEFILE_LIST)))
EMCC ?= emcc
EMAR ?= emar
CFLAGS := -O2 -w

SDL := $(wildcard $(SOURCES)/libsdl2/libsdl2-*)
IMG := $(wildcard $(SOURCES)/libsdl2-image/libsdl2-image-*)
TTF := $(wildcard $(SOURCES)/libsdl2-ttf/libsdl2-ttf-*)
FT := $(wildcard $(SOURCES)/freetype/freetype-*)

S := $(SDL)/src
SDL_SRC := $(wildcard $(S)/*.c $(S)/atomic/*.c $(S)/audio/*.c $(S)/audio/emscripten/*.c $(S)/audio/disk/*.c \
  $(S)/audio/dummy/*.c $(S)/cpuinfo/*.c $(S)/events/*.c $(S)/file/*.c $(S)/filesystem/emscripten/*.c \
  $(S)/haptic/*.c $(S)/haptic/dummy/*.c $(S)/joystick/*.c $(S)/joystick/emscripten/*.c $(S)/joystick/virtual/*.c \
  $(S)/joystick/controller_type.c $(S)/loadso/dlopen/*.c $(S)/locale/*.c $(S)/locale/emscripten/*.c \
  $(S)/misc/*.c $(S)/misc/emscripten/*.c $(S)/power/*.c $(S)/power/emscripten/*.c $(S)/render/*.c \
  $(S)/render/software/*.c $(S)/render/opengles2/*.c $(S)/sensor/*.c $(S)/sensor/dummy/*.c $(S)/stdlib/*.c \
  $(S)/thread/*.c $(S)/thread/generic/*.c $(S)/timer/*.c $(S)/timer/unix/*.c $(S)/video/*.c \
  $(S)/video/emscripten/*.c $(S)/video/yuv2rgb/*.c $(S)/video/dummy/*.c $(S)/hidapi/SDL_hidapi.c)
IMG_SRC := $(filter-out %/IMG_WIC.c,$(wildcard $(IMG)/IMG*.c))
TTF_SRC := $(TTF)/SDL_ttf.c
FT_SRC := $(addprefix $(FT)/src/,base/ftsystem.c base/ftinit.c base/ftdebug.c base/ftbase.c base/ftbbox.c \
  base/ftbitmap.c base/ftglyph.c base/ftsynth.c base/ftmm.c base/ftstroke.c truetype/truetype.c sfnt/sfnt.c \
  smooth/smooth.c psnames/psnames.c gzip/ftgzip.c)

objets = $(patsubst $(SOURCES)/%.c,$(SORTIE)/obj/%.o,$(1))

all: $(SORTIE)/libSDL2.a $(SORTIE)/libSDL2_image.a $(SORTIE)/libSDL2_ttf.a $(SORTIE)/libfreetype.a

$(SORTIE)/libSDL2.a: $(call objets,$(SDL_SRC))
$(SORTIE)/libSDL2_image.a: $(call objets,$(IMG_SRC))
$(SORTIE)/libSDL2_ttf.a: $(call objets,$(TTF_SRC))
$(SORTIE)/libfreetype.a: $(call objets,$(FT_SRC))
$(SORTIE)/%.a:
	@rm -f $@
	$(EMAR) rcs $@ $^

SDL_INC := -I$(SDL)/include
$(SORTIE)/obj/libsdl2/%.o: $(SOURCES)/libsdl2/%.c
	@mkdir -p $(@D)
	$(EMCC) $(CFLAGS) $(SDL_INC) -I$(S) -c $< -o $@
$(SORTIE)/obj/libsdl2-image/%.o: $(SOURCES)/libsdl2-image/%.c
	@mkdir -p $(@D)
	$(EMCC) $(CFLAGS) $(SDL_INC) -DLOAD_PNG -DUSE_STBIMAGE -c $< -o $@
$(SORTIE)/obj/libsdl2-ttf/%.o: $(SOURCES)/libsdl2-ttf/%.c
	@mkdir -p $(@D)
	$(EMCC) $(CFLAGS) $(SDL_INC) -I$(FT)/include -DTTF_USE_HARFBUZZ=0 -c $< -o $@
$(SORTIE)/obj/freetype/%.o: $(SOURCES)/freetype/%.c
	@mkdir -p $(@D)
	$(EMCC) $(CFLAGS) -I$(FT)/include -I$(ICI) -DFT2_BUILD_LIBRARY '-DFT_CONFIG_MODULES_H="ftmodule.h"' -c $< -o $@
