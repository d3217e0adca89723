# cmake -DIN=<file> -DOUT=<header> -DNAME=<identifier> -P EmbedText.cmake
#
# Writes a header that holds the file's text as one constant (a raw string literal), so a program
# carries a file of the sources inside itself and the file stays the one place it is written.
# The header is rewritten only when its text changes.
file(READ "${IN}" text)
if(text MATCHES "\\)embedded\"")
  message(FATAL_ERROR "${IN} holds the raw string's end marker )embedded\"")
endif()
file(WRITE "${OUT}.new"
  "// Made at build time from ${IN}: edit that file instead.\n"
  "#pragma once\n\n"
  "inline constexpr char ${NAME}[] = R\"embedded(${text})embedded\";\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
