find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

# Each becomes the target PkgConfig::<name>, with its dashes as they stand.
foreach(package sdl2 SDL2_mixer glesv2 egl x11 libwebp libpng zlib pangocairo jsoncpp pugixml libcurl librsvg-2.0 cpp-httplib
                libcrypto)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()
