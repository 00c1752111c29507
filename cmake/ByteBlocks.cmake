# byteblock_embed_library(<target> NAMESPACE <namespace> HEADER <name> BLOCKS <identifier>=<file>...)
# A static library that holds each file as a byte-block constant <namespace>::<identifier>,
# declared in <name>.h (on the include path of whoever links the library). byteblock_embed
# (tools/) writes the source and header at build time, again whenever one of the files changes;
# a file it cannot read fails the build.
function(byteblock_embed_library target)
  cmake_parse_arguments(E "" "NAMESPACE;HEADER" "BLOCKS" ${ARGN})
  if(NOT E_NAMESPACE OR NOT E_HEADER OR NOT E_BLOCKS OR E_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "byteblock_embed_library(${target}): needs NAMESPACE, HEADER and BLOCKS")
  endif()
  set(files)
  foreach(block IN LISTS E_BLOCKS)
    if(NOT block MATCHES "^[A-Za-z_][A-Za-z0-9_]*=(.+)$")
      message(FATAL_ERROR "byteblock_embed_library(${target}): '${block}' is not <identifier>=<file>")
    endif()
    list(APPEND files ${CMAKE_MATCH_1})
  endforeach()

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  add_custom_command(
    OUTPUT ${dir}/${E_HEADER}.cpp ${dir}/${E_HEADER}.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${BYTEBLOCK_EMBED} ${dir}/${E_HEADER}.cpp ${dir}/${E_HEADER}.h ${E_NAMESPACE} ${E_BLOCKS}
    DEPENDS ${BYTEBLOCK_EMBED} ${files}
    COMMENT "Embedding the byte blocks of ${target}"
    VERBATIM)
  add_library(${target} STATIC ${dir}/${E_HEADER}.cpp ${dir}/${E_HEADER}.h)
  target_include_directories(${target} PUBLIC ${dir})
  project_target(${target})
endfunction()
