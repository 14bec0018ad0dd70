# Fails when an include points against the layers of docs/architecture.md, or names a library outside the folder
# that wraps it. The linker cannot tell, since a header alone leaves no trace. Run with -DROOT=<the repository>.

# What each folder of src/ may include beside itself. Of two rules that fit a file, the later one holds.
set(engine "Engine|Platform")
set(game "Game|Core|Ads|${engine}")
set(layers
  "Platform=Platform"
  "Engine=Platform"
  "Core=${engine}"
  "Ads=${engine}"
  "Game=${game}"
  "Game/Level=Core/ScrewColor.h|Engine/Math|Engine/Render/MeshData.h"
  "Menu=${game}"
  "StoryLevels=${game}"
  "Scenes=Menu|StoryLevels|${game}")

# Headers that only some places may include.
set(confined
  "\"Platform/Desktop/=src/Platform/Desktop/|src/main.cpp|tools/"
  "<(SDL2/)?SDL=src/Platform/Desktop/|src/Engine/Text/Font.cpp"
  "<(E?GL|GLES[23])/=src/Engine/Render/|tools/bench/BareFrame.cpp"
  "<(bt|[Bb]ullet|LinearMath)=src/Engine/Physics/"
  "<box2d/=src/Engine/Physics2D/"
  "<curl/=src/Platform/Desktop/Network/"
  "<zip.h=src/Engine/Assets/|tools/content/Bundles.cpp"
  "<nlohmann/json.hpp=.*[.]cpp$|tools/")

macro(split rule key value)
  string(REPLACE "=" ";" halves "${rule}")
  list(POP_FRONT halves ${key} ${value})
endmacro()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)
if(NOT files)
  message(FATAL_ERROR "No sources below '${ROOT}'")
endif()

foreach(file IN LISTS files)
  set(allowed "")
  foreach(rule IN LISTS layers)
    split("${rule}" folder below)
    if(file MATCHES "^src/${folder}/")
      set(allowed "${folder}|${below}")
    endif()
  endforeach()
  if(NOT allowed AND file MATCHES "^src/.*/")
    message(SEND_ERROR "${file} is in no layer")
  endif()

  file(STRINGS ${ROOT}/${file} includes REGEX "^#include ")
  foreach(include IN LISTS includes)
    if(allowed AND include MATCHES "^#include \"" AND NOT include MATCHES "^#include \"(${allowed})[/\"]")
      message(SEND_ERROR "${file}: ${include} points against the layers")
    endif()
    foreach(rule IN LISTS confined)
      split("${rule}" header places)
      if(include MATCHES "^#include ${header}" AND NOT file MATCHES "^(${places})")
        message(SEND_ERROR "${file}: ${include} belongs only in ${places}")
      endif()
    endforeach()
  endforeach()
endforeach()
