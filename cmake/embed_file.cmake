# cmake -DINPUT=file -DOUTPUT=source.cpp -DSYMBOL=name -DNAMESPACE=ns -P embed_file.cmake
# Writes a C++ source that defines `std::string_view SYMBOL()` holding the file's bytes, so a
# picture generated at build time can be compiled into the program.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}.tmp
  "// Generated from ${INPUT}.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n"
  "namespace {\nconstexpr char kBytes[] = {${bytes}};\n}  // namespace\n"
  "std::string_view ${SYMBOL}() { return {kBytes, sizeof kBytes}; }\n}  // namespace ${NAMESPACE}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
