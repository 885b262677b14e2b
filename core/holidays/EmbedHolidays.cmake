# Writes OUTPUT, a C++ file that holds every data/holidays/YYYY.json of FILES as bytes, listed by
# year (BuiltInData.h). Run at configure time; a file changed or added configures again.
function(tavrel_embed_holidays output)
  set(arrays "")
  set(entries "")
  foreach(file ${ARGN})
    get_filename_component(year ${file} NAME_WE)
    if(NOT year MATCHES "^[0-9][0-9][0-9][0-9]$")
      message(FATAL_ERROR "${file}: a built-in holiday file is named by its year, e.g. 2027.json")
    endif()
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "const unsigned char k${year}[] = {${bytes}};\n")
    string(APPEND entries "    {${year}, Text(k${year}, sizeof k${year})},\n")
  endforeach()
  file(GENERATE OUTPUT ${output} CONTENT "// Generated from data/holidays by core/holidays/EmbedHolidays.cmake.
#include \"core/holidays/BuiltInData.h\"

namespace core::holidays {

namespace {

std::string_view Text(const unsigned char* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

${arrays}
const BuiltInFile kFiles[] = {
${entries}};

}  // namespace

std::span<const BuiltInFile> BuiltInFiles() { return kFiles; }

}  // namespace core::holidays
")
endfunction()
