# Writes OUT, a C++ source holding every file below DIR (as given by the
# list FILES, relative names with "/") as a byte array, and the table
# FormResources() of them in name order: the form's resources compiled in.
set(_body "// Generated from ${DIR}; do not edit.\n#include \"shell/FormResources.h\"\n\nnamespace {\n")
set(_table "")
set(_n 0)
list(SORT FILES)
foreach(_rel IN LISTS FILES)
  file(READ "${DIR}/${_rel}" _hex HEX)
  file(SIZE "${DIR}/${_rel}" _size)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  string(APPEND _body "const unsigned char kResource${_n}[] = {${_bytes}};\n")
  string(APPEND _table "      {\"${_rel}\", kResource${_n}, ${_size}},\n")
  math(EXPR _n "${_n} + 1")
endforeach()
string(APPEND _body "}  // namespace\n\nconst std::vector<FormResource>& FormResources() {\n"
       "  static const std::vector<FormResource> resources = {\n${_table}  };\n  return resources;\n}\n")
file(WRITE "${OUT}.tmp" "${_body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
