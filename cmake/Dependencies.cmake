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
