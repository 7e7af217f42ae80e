# Every build setting of the game. Override one with -DOMBRY_<NAME>=value; the code reads them from
# "common/settings.h", which is made from src/common/settings.h.in.

macro(ombry_setting name value description)
    set(OMBRY_${name} "${value}" CACHE STRING "${description}")
endmacro()

ombry_setting(PACK_DIR "${PROJECT_BINARY_DIR}/pack" "Where the build puts the packed content")
