# SDL2 and its companions, and the JSON library, for an Android build, compiled from their
# release sources at the versions the desktop build uses from Debian. The NDK has no packages
# and no pkg-config. Offline, Debian's source packages hold the same releases: point CMake at
# an extracted tree with -DFETCHCONTENT_SOURCE_DIR_SDL2=FOLDER (and _SDL2_IMAGE, _SDL2_TTF,
# _SDL2_MIXER, _NLOHMANN_JSON); tools/android-check.sh does so.
# SDL2 itself is a shared library (SDL's activity loads libSDL2.so before libmain.so); the
# companions are linked into libmain.so. Each archive can be given as a local file instead of
# being downloaded: -DDRUSE_SDL2_ARCHIVE=/path/SDL2-2.26.5.tar.gz and likewise for the others.
# Debian's SDL2_ttf source leaves out the FreeType copy that the release archive carries.
include(FetchContent)

set(DRUSE_SDL2_VERSION 2.26.5)
set(DRUSE_SDL2_IMAGE_VERSION 2.6.3)
set(DRUSE_SDL2_TTF_VERSION 2.20.1)
set(DRUSE_SDL2_MIXER_VERSION 2.6.2)

set(DRUSE_SDL2_ARCHIVE "https://github.com/libsdl-org/SDL/releases/download/release-${DRUSE_SDL2_VERSION}/SDL2-${DRUSE_SDL2_VERSION}.tar.gz"
    CACHE STRING "SDL2's release archive (a URL or a file)")
set(DRUSE_SDL2_IMAGE_ARCHIVE "https://github.com/libsdl-org/SDL_image/releases/download/release-${DRUSE_SDL2_IMAGE_VERSION}/SDL2_image-${DRUSE_SDL2_IMAGE_VERSION}.tar.gz"
    CACHE STRING "SDL2_image's release archive (a URL or a file)")
set(DRUSE_SDL2_TTF_ARCHIVE "https://github.com/libsdl-org/SDL_ttf/releases/download/release-${DRUSE_SDL2_TTF_VERSION}/SDL2_ttf-${DRUSE_SDL2_TTF_VERSION}.tar.gz"
    CACHE STRING "SDL2_ttf's release archive, which carries FreeType (a URL or a file)")
set(DRUSE_JSON_VERSION 3.11.2)
set(DRUSE_JSON_ARCHIVE "https://github.com/nlohmann/json/releases/download/v${DRUSE_JSON_VERSION}/json.tar.xz"
    CACHE STRING "The JSON library's release archive (a URL or a file)")
set(DRUSE_SDL2_MIXER_ARCHIVE "https://github.com/libsdl-org/SDL_mixer/releases/download/release-${DRUSE_SDL2_MIXER_VERSION}/SDL2_mixer-${DRUSE_SDL2_MIXER_VERSION}.tar.gz"
    CACHE STRING "SDL2_mixer's release archive (a URL or a file)")

# SDL: shared, as its Java side expects.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
# The companions: static, inside libmain.so, with only what the game uses. Pictures are SVG
# (SDL_image's own rasteriser) and PNG (its built-in decoder); sounds are synthesised, so the
# mixer needs no codec; text needs FreeType alone.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
foreach(format AVIF JXL TIF WEBP)
  set(SDL2IMAGE_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ OFF CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
foreach(codec FLAC MOD MIDI OPUS MP3 VORBIS GME WAVPACK)
  set(SDL2MIXER_${codec} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_WAVE ON CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
# Nothing is installed from an app's build, and the companions' export sets would name an
# SDL target that is not theirs to export.
foreach(companion SDL2IMAGE SDL2TTF SDL2MIXER)
  set(${companion}_INSTALL OFF CACHE BOOL "" FORCE)
endforeach()

FetchContent_Declare(nlohmann_json URL ${DRUSE_JSON_ARCHIVE})
FetchContent_MakeAvailable(nlohmann_json)

FetchContent_Declare(sdl2 URL ${DRUSE_SDL2_ARCHIVE})
FetchContent_Declare(sdl2_image URL ${DRUSE_SDL2_IMAGE_ARCHIVE})
FetchContent_Declare(sdl2_ttf URL ${DRUSE_SDL2_TTF_ARCHIVE})
FetchContent_Declare(sdl2_mixer URL ${DRUSE_SDL2_MIXER_ARCHIVE})
FetchContent_MakeAvailable(sdl2)
# Static companions ask for SDL2::SDL2-static, which SDL_STATIC OFF never makes, and building
# it would put a second copy of SDL into libmain.so: they get the shared one under that name.
add_library(SDL2::SDL2-static ALIAS SDL2)
FetchContent_MakeAvailable(sdl2_image sdl2_ttf sdl2_mixer)

# The same two targets the desktop build makes from pkg-config.
add_library(druse_sdl2_core INTERFACE)
target_link_libraries(druse_sdl2_core INTERFACE SDL2::SDL2)
add_library(druse_sdl2_all INTERFACE)
foreach(companion SDL2_image SDL2_ttf SDL2_mixer)
  if(TARGET ${companion}::${companion}-static)
    target_link_libraries(druse_sdl2_all INTERFACE ${companion}::${companion}-static)
  else()
    target_link_libraries(druse_sdl2_all INTERFACE ${companion}::${companion})
  endif()
endforeach()
target_link_libraries(druse_sdl2_all INTERFACE druse_sdl2_core)

# SDL's Java side comes from the same release, with its licence: the Gradle build copies it
# from here into the app's sources.
set(DRUSE_SDL2_SOURCE_DIR ${sdl2_SOURCE_DIR} CACHE INTERNAL "")
