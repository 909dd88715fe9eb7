# The program is built as a stack of layers, one library per folder. A layer links only
# the layers below it, and its sources may include only headers of its own folder and of those
# layers: the check below runs before the layer compiles, so an include that reaches up fails
# the build with the line that does it, as does a header named by a path that climbs (`../`) and,
# outside platform/, a host header (check_layer_includes.cmake lists them).

set(VAZIZIR_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_layer_includes.cmake)

# vazizir_layer(FOLDER [DEPENDS FOLDER...] [SOURCES file...])
# Makes the library vazizir_<folder with / as _> from the sources of FOLDER.
function(vazizir_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;SOURCES")
  string(REPLACE "/" "_" name "vazizir_${folder}")
  list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
  # A folder of headers alone is a library too, one that only hands on its headers.
  if(arg_SOURCES)
    add_library(${name} STATIC ${arg_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})

  set(visible ${folder})
  foreach(below IN LISTS arg_DEPENDS)
    string(REPLACE "/" "_" below_name "vazizir_${below}")
    target_link_libraries(${name} ${scope} ${below_name})
    get_property(below_visible GLOBAL PROPERTY VAZIZIR_VISIBLE_${below_name})
    list(APPEND visible ${below_visible})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY VAZIZIR_VISIBLE_${name} ${visible})

  # The headers and the layer's own sources; a program's main() beside them is above every layer.
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(APPEND files ${arg_SOURCES})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layer-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} "-DVISIBLE=${visible}"
            "-DFILES=${files}" -DSTAMP=${stamp} -P ${VAZIZIR_LAYER_CHECK}
    DEPENDS ${files} ${VAZIZIR_LAYER_CHECK}
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_custom_target(${name}_layer_check DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layer_check)
endfunction()
