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
