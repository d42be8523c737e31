# Libraries that exist (a folder with no sources yet makes none).
set_property(GLOBAL PROPERTY GAME_LIBRARIES "")

# game_library(folder): every .cpp below the folder becomes the static library <folder>.
function(game_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${folder} PUBLIC platform)
  set_property(GLOBAL APPEND PROPERTY GAME_LIBRARIES ${folder})
endfunction()

# game_link(target): links the whole game (all folder libraries, as one group) and the engine.
function(game_link target)
  get_property(libs GLOBAL PROPERTY GAME_LIBRARIES)
  if(libs)
    list(JOIN libs "," group)
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>")
    foreach(lib ${libs})
      target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
  endif()
  target_link_libraries(${target} PRIVATE platform)
  target_compile_definitions(${target} PRIVATE GAME_DATA_DIR="${GAME_DATA_DIR}")
endfunction()
