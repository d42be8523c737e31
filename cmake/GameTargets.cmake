# Most game files read the same standard headers: every folder library parses them once,
# into the engine's precompiled header (they all compile with the engine's flags), rather
# than once a file. Only standard headers go in, so that a file still names every header
# it uses (GAME_LIBRARY_PCH=OFF builds without, and shows a missing include).
option(GAME_LIBRARY_PCH "Precompile the standard headers of the game libraries" ON)
set(game_library_pch
  <algorithm> <array> <atomic> <cmath> <coroutine> <cstddef> <cstdint> <cstdlib> <functional>
  <limits> <map> <memory> <optional> <set> <string> <string_view> <type_traits> <typeindex>
  <unordered_map> <utility> <variant> <vector>)

# game_library_pch(target): target reads the libraries' precompiled header, made once for
# the engine library (platform).
function(game_library_pch target)
  if(NOT GAME_LIBRARY_PCH)
    return()
  endif()
  if(target STREQUAL "platform")
    target_precompile_headers(platform PRIVATE ${game_library_pch})
  else()
    target_precompile_headers(${target} REUSE_FROM platform)
  endif()
  # GCC 12 takes its own string code, when read from a precompiled header, for ours: where
  # a string is appended to, it then reports the false alarms about bounds and copies that
  # it keeps quiet about in its headers otherwise. GAME_LIBRARY_PCH=OFF keeps the warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                           -Wno-restrict)
  endif()
endfunction()

# game_library(folder [PUBLIC libs...] [PRIVATE libs...]): every .cpp below the folder
# becomes the static library <folder>, linked to the engine and to the folder libraries
# it uses (PUBLIC where its headers include them), so it links on its own.
function(game_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${folder} PUBLIC platform)
  game_library_pch(${folder})
  if(ARGN)
    target_link_libraries(${folder} ${ARGN})
  endif()
endfunction()

# game_link(target libs...): links the folder libraries target uses; theirs follow.
function(game_link target)
  target_link_libraries(${target} PRIVATE ${ARGN} platform)
  target_compile_definitions(${target} PRIVATE GAME_DATA_DIR="${GAME_DATA_DIR}")
endfunction()

# link_alone_check(lib): an executable of every object of lib and nothing but the
# libraries lib declares, so a symbol lib uses from a library it does not name fails
# the build.
function(link_alone_check lib)
  add_executable(link_alone_${lib} "${PROJECT_SOURCE_DIR}/tests/links/LinkAlone.cpp")
  target_link_libraries(link_alone_${lib} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
endfunction()
