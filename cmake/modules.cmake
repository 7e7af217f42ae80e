# Makes the headers of the current folder includable as "<name>/..." by whoever links `target`, and by
# nobody else: an include that goes against the direction of the dependencies does not compile.
function(ombry_expose_headers target name)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Adds the library ombry_<name>, made of every source file below the current folder.
function(ombry_add_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(anchor ${CMAKE_CURRENT_BINARY_DIR}/anchor.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "")
    add_library(ombry_${name} STATIC ${sources} ${anchor})
    ombry_expose_headers(ombry_${name} ${name})
endfunction()
