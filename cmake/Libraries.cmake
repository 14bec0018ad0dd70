# Every library is a Debian package (scripts/packages.txt) and is linked as PkgConfig::<Name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(library IN ITEMS
    Box2D:box2d Bullet:bullet Curl:libcurl Fmt:fmt Gles:glesv2 HttpLib:cpp-httplib
    Sdl:sdl2 SdlMixer:SDL2_mixer SdlTtf:SDL2_ttf Stb:stb X11:x11 Zip:libzip)
  string(REPLACE ":" ";" library ${library})
  list(GET library 0 name)
  list(GET library 1 module)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
endforeach()
