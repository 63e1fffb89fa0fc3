# Lets `target` and whatever links it write #include "<folder>/...". Each folder gets an include
# directory of its own, so a folder that is not linked cannot be included either.
function(tavik_expose_folder target folder)
    get_filename_component(name ${folder} NAME)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Builds src/<name>/ as the library tavik_<name>, which may use the folders named after it.
function(tavik_folder name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARGN PREPEND tavik_ OUTPUT_VARIABLE used)
    # AUTOMOC overlooks a new header until a file that it already knows changes: this one does. It also
    # keeps a folder without sources buildable.
    file(CONFIGURE OUTPUT ${name}_sources.cpp CONTENT "// ${sources}")
    add_library(tavik_${name} STATIC ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cpp)
    set_target_properties(tavik_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(tavik_${name} PUBLIC ${used} Qt6::Widgets Qt6::PrintSupport Qt6::SerialPort)
    target_precompile_headers(tavik_${name} REUSE_FROM qt_headers)
    tavik_expose_folder(tavik_${name} ${folder})
endfunction()
