# nlohmann/json's main header defines its two string literal operators,
# "..."_json and "..."_json_pointer, as inline functions. GCC instantiates what
# an inline function calls in every file that includes the header, whether the
# function is used or not, so each file instantiated the whole JSON parser
# for nlohmann::json (and a JSON pointer's parser) again: about half a second a
# file, in each of the build's several hundred batches, for literals Corvak
# never writes (its JSON is the ordered kind, and documents are parsed through
# Coding::JsonParser).
#
# So the build reads a copy of the installed header, written here at configure
# time, in which the two literal operators are deleted functions: the rest of
# the header is the installed text, and it still includes the installed detail
# headers. A file that writes one of the literals fails to compile with "use of
# deleted function". The copy's folder comes ahead of the installed one for
# every target that uses the library, the precompiled headers included. When
# the installed header's text differs from what this expects (another
# version), no copy is made and the header is used as installed.
include_guard(GLOBAL)

function(_corvak_trim_json_header)
  get_target_property(include_dirs nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
  set(installed "")
  foreach(dir IN LISTS include_dirs)
    if(EXISTS "${dir}/nlohmann/json.hpp")
      set(installed "${dir}/nlohmann/json.hpp")
      break()
    endif()
  endforeach()
  if(NOT installed)
    message(STATUS "nlohmann/json.hpp: not found under the library's include folders; used as installed")
    return()
  endif()
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${installed}")

  file(READ "${installed}" text)
  # Each definition as the header writes it (held in variables of their own:
  # their semicolons would split a list).
  set(json_literal
    "inline nlohmann::json operator \"\" _json(const char* s, std::size_t n)\n{\n    return nlohmann::json::parse(s, s + n);\n}")
  set(json_pointer_literal
    "inline nlohmann::json::json_pointer operator \"\" _json_pointer(const char* s, std::size_t n)\n{\n    return nlohmann::json::json_pointer(std::string(s, n));\n}")
  foreach(name IN ITEMS json_literal json_pointer_literal)
    set(definition "${${name}}")
    string(FIND "${text}" "${definition}" at)
    if(at EQUAL -1)
      message(STATUS "nlohmann/json.hpp: its literal operators read differently from what the build trims; used as installed")
      return()
    endif()
    string(FIND "${definition}" "\n{" body)
    string(SUBSTRING "${definition}" 0 ${body} declaration)
    string(REPLACE "${definition}" "${declaration} = delete;" text "${text}")
  endforeach()

  set(folder "${PROJECT_BINARY_DIR}/ThirdParty/nlohmann-json")
  file(WRITE "${folder}/nlohmann/json.hpp.new"
    "// Written by the build from ${installed}, with its two literal operators\n"
    "// deleted (cmake/JsonHeader.cmake says why). Do not edit.\n"
    "${text}")
  # Rewritten only when the text changed, so a configure does not rebuild
  # every file.
  configure_file("${folder}/nlohmann/json.hpp.new" "${folder}/nlohmann/json.hpp" COPYONLY)
  file(REMOVE "${folder}/nlohmann/json.hpp.new")
  set_property(TARGET nlohmann_json::nlohmann_json PROPERTY INTERFACE_INCLUDE_DIRECTORIES
    "${folder}" ${include_dirs})
endfunction()

_corvak_trim_json_header()
