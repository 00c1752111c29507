# Compiler settings every target of the tool shares.

option(WEAPON_WERROR "Treat warnings as errors" OFF)
option(WEAPON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# project_target(<target>): warnings (as errors when WEAPON_WERROR is on) for one of our targets.
function(project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(WEAPON_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# gbk_texts(<target> [SOURCES <file>...]): the narrow string literals of the target (or of the
# given sources of it only) are the tool's own texts, so they are compiled to GBK bytes (the sources
# stay UTF-8). GCC converts them through iconv. GB18030 gives every GBK character the same two
# bytes and can also hold the few characters outside GBK that the standard and Qt headers spell in
# literals (the "µs" of <chrono>), so those headers compile in such a target; the tool's own texts
# are all GBK characters. SOURCES is for a target whose other sources hand narrow literals to Qt,
# which reads them as UTF-8.
function(gbk_texts target)
  cmake_parse_arguments(G "" "" "SOURCES" ${ARGN})
  set(charset -finput-charset=UTF-8 -fexec-charset=GB18030)
  if(G_SOURCES)
    set_property(SOURCE ${G_SOURCES} TARGET_DIRECTORY ${target}
      APPEND PROPERTY COMPILE_OPTIONS ${charset})
  else()
    target_compile_options(${target} PRIVATE ${charset})
  endif()
endfunction()

if(WEAPON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
