# cmake -DKEY_FILE=kit-key.pub -DTEMPLATE=builtin_kit_keys.cpp.in -DOUTPUT=file.cpp -P test_kit_keys.cmake
# The compiled-in keys of the tests' own program: the one public key this build made.
file(STRINGS ${KEY_FILE} _key LIMIT_COUNT 1)
string(STRIP "${_key}" _key)
if(NOT _key MATCHES "^[A-Za-z0-9+/]+=$")
  message(FATAL_ERROR "${KEY_FILE} holds no kit public key")
endif()
set(_kit_key_lines "      \"${_key}\",\n")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
