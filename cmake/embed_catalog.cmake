# Writes a message catalog (.mo) as a C++ array, for the builds whose
# program is one file. Run as: cmake -DINPUT=de.mo -DOUTPUT=...cpp -P
# embed_catalog.cmake
file(READ ${INPUT} bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.part
  "// Made by cmake/embed_catalog.cmake from po/de.po; not to be edited.\n"
  "#include \"base/embedded_catalog.h\"\n\n"
  "namespace tessal {\n\n"
  "extern const unsigned char germanCatalog[] = {\n${bytes}\n};\n"
  "extern const std::size_t germanCatalogSize = ${size};\n\n"
  "}  // namespace tessal\n")
file(RENAME ${OUTPUT}.part ${OUTPUT})
