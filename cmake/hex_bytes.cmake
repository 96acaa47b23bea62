# hex_bytes(FILE VAR): VAR is FILE's bytes as a C++ initialiser list ('\x41',...),
# for the scripts that embed files in the program (models/, sim/).
function(hex_bytes file var)
  file(READ ${file} bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," chars "${bytes}")
  set(${var} "${chars}" PARENT_SCOPE)
endfunction()
