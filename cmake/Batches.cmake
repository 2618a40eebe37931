# Test sources compile in batches: a batch is one generated unit that includes up to
# OB_TEST_BATCH_SIZE sources of a test target, so that what the sources share (GoogleTest's and
# the standard library's templates, the engine's headers) is compiled once a batch instead of
# once a source, which was most of a test source's compile time. A batch never holds two sources
# that give one name at file scope, nor sources with different using-directives at file scope,
# so no source can find another one's helpers in place of its own, and a source's macros end
# with it (#undef after its #include); a source with compile definitions of its own
# (ob_source_definitions) compiles alone. The generated units name their sources relative to the
# checkout, so ccache shares them between checkouts like other sources.
set(OB_TEST_BATCH_SIZE 8 CACHE STRING "Most test sources compiled as one unit (1: each source on its own)")

# First line of a batch unit; scripts/lint-names reads the sources of such a unit.
set(OB_BATCH_MARKER "// A batch of test sources compiled as one unit (cmake/Batches.cmake).")

# ob_file_scope_names(<prefix> <source>): what a source gives at file scope, from its lines that
# start in the first column (the project's format indents everything else: members, bodies,
# continued lines): <prefix>_names, the names it declares; <prefix>_usings, its
# using-declarations as "name=qualified::name" (two sources may bring in the same one); and
# <prefix>_directives, its using-directives.
function(ob_file_scope_names prefix source)
  file(STRINGS ${source} lines REGEX "^[A-Za-z#]")
  set(names)
  set(usings)
  set(directives)
  set(identifier "[A-Za-z_][A-Za-z0-9_]*")
  foreach(line IN LISTS lines)
    if(line MATCHES "^using namespace ([A-Za-z0-9_:]+)")
      list(APPEND directives ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using +([A-Za-z0-9_:]*::(${identifier})) *;")
      list(APPEND usings "${CMAKE_MATCH_2}=${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#define +(${identifier})")
      list(APPEND names "#${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(#|namespace|template|return|static_assert|extern)")
      # not a declaration of its own
    elseif(line MATCHES "^(TEST|TEST_F|TEST_P|INSTANTIATE_TEST_SUITE_P) *\\( *(${identifier}) *, *(${identifier})")
      list(APPEND names "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
    elseif(line MATCHES "^(class|struct|union|enum class|enum) +(${identifier})")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(line MATCHES "^using +(${identifier}) *=")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "(${identifier}) *[(=[{;]")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT directives)
  set(${prefix}_names ${names} PARENT_SCOPE)
  set(${prefix}_usings ${usings} PARENT_SCOPE)
  set(${prefix}_directives "${directives}" PARENT_SCOPE)
endfunction()

# ob_batch_clashes(<var> <batch>): whether the source last read (source_names, source_usings)
# gives a name that the batch gives too, other than by the same using-declaration.
macro(ob_batch_clashes var batch)
  set(${var} FALSE)
  foreach(name IN LISTS source_names)
    if(name IN_LIST batch_${batch}_names OR name IN_LIST batch_${batch}_using_names)
      set(${var} TRUE)
    endif()
  endforeach()
  foreach(using IN LISTS source_usings)
    string(REGEX REPLACE "=.*" "" name "${using}")
    if(name IN_LIST batch_${batch}_names OR (name IN_LIST batch_${batch}_using_names AND NOT using IN_LIST
                                                                                        batch_${batch}_usings))
      set(${var} TRUE)
    endif()
  endforeach()
endmacro()

# ob_batch_sources(<target>): replaces the target's sources by batch units (called deferred, at
# the end of the folder, once every source's own definitions are known).
function(ob_batch_sources target)
  get_target_property(sources ${target} SOURCES)
  if(OB_TEST_BATCH_SIZE LESS_EQUAL 1)
    return()
  endif()
  set(kept)
  set(batches)
  list(SORT sources)
  foreach(source IN LISTS sources)
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    if(definitions OR NOT source MATCHES "\\.cpp$")
      list(APPEND kept ${source})
      continue()
    endif()
    ob_file_scope_names(source ${source})
    # The first batch with room, the same using-directives and none of the source's names.
    set(chosen "")
    foreach(batch IN LISTS batches)
      list(LENGTH batch_${batch}_sources size)
      if(size GREATER_EQUAL OB_TEST_BATCH_SIZE OR NOT "${batch_${batch}_directives}" STREQUAL "${source_directives}")
        continue()
      endif()
      ob_batch_clashes(clash ${batch})
      if(NOT clash)
        set(chosen ${batch})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      list(LENGTH batches chosen)
      list(APPEND batches ${chosen})
      set(batch_${chosen}_directives "${source_directives}")
      set(batch_${chosen}_names)
      set(batch_${chosen}_usings)
      set(batch_${chosen}_using_names)
      set(batch_${chosen}_sources)
      set(batch_${chosen}_content "${OB_BATCH_MARKER}\n")
    endif()
    list(APPEND batch_${chosen}_sources ${source})
    list(APPEND batch_${chosen}_names ${source_names})
    # The unit's lines: the source, then an end to the macros it defines, so that none of them
    # reaches the sources after it.
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(APPEND batch_${chosen}_content "#include \"${relative}\"\n")
    foreach(name IN LISTS source_names)
      if(name MATCHES "^#(.*)")
        string(APPEND batch_${chosen}_content "#undef ${CMAKE_MATCH_1}\n")
      endif()
    endforeach()
    foreach(using IN LISTS source_usings)
      string(REGEX REPLACE "=.*" "" name "${using}")
      list(APPEND batch_${chosen}_usings ${using})
      list(APPEND batch_${chosen}_using_names ${name})
    endforeach()
  endforeach()
  set(units)
  foreach(batch IN LISTS batches)
    list(LENGTH batch_${batch}_sources size)
    if(size EQUAL 1)
      list(APPEND units ${batch_${batch}_sources})
      continue()
    endif()
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/Batches/${target}_${batch}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${batch_${batch}_content}" @ONLY)
    # GCC takes an included source for a header, and warns where a class in it derives from a
    # type of an anonymous namespace (a test's class from its fixture), as a second unit that
    # included it would have a different base. A batch includes each source once.
    set_property(SOURCE ${unit} PROPERTY COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    list(APPEND units ${unit})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${units})
endfunction()

# ob_batch_test_sources(<target>): the target's sources compile in batches.
function(ob_batch_test_sources target)
  # (The deferred call evaluates its arguments when it runs: the name goes in as text now.)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL ob_batch_sources [[${target}]])")
endfunction()
