# Libraries from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
find_path(UTF8CPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)

add_library(ob_utf8cpp INTERFACE)
target_include_directories(ob_utf8cpp SYSTEM INTERFACE ${UTF8CPP_INCLUDE_DIR})
pkg_check_modules(DEVIL REQUIRED IMPORTED_TARGET IL)

# SDL2_mixer, without the compile flags of its pkg-config file (they would narrow the POSIX
# surface of every source that links it).
find_library(SDL2_MIXER_LIBRARY NAMES SDL2_mixer REQUIRED)
add_library(ob_sdl2_mixer INTERFACE)
target_link_libraries(ob_sdl2_mixer INTERFACE ${SDL2_MIXER_LIBRARY} SDL2::SDL2)
