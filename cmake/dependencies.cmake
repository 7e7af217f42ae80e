# The libraries that we call. All of them come from the packages in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each of these becomes the target PkgConfig::<name>.
foreach(library
        sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libcurl minizip pugixml cairo cpp-httplib yaml-cpp
        librsvg-2.0 sndfile ogg)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

find_path(LITEHTML_INCLUDE_DIR litehtml.h PATH_SUFFIXES litehtml REQUIRED)
find_library(LITEHTML_LIBRARY litehtml REQUIRED)
add_library(html_layout INTERFACE)
target_include_directories(html_layout SYSTEM INTERFACE ${LITEHTML_INCLUDE_DIR})
target_link_libraries(html_layout INTERFACE ${LITEHTML_LIBRARY})

# Only the Java link's header is needed: nothing links against a virtual machine.
find_path(JNI_INCLUDE_DIR jni.h PATHS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include REQUIRED)
add_library(jni_header INTERFACE)
target_include_directories(jni_header SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
