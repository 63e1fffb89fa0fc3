# Turns each resources/strings/<table>.tsv into "strings/<table>.h", with one Text::<name> a row.
function(tavik_string_ids target)
    set(root ${PROJECT_BINARY_DIR}/include/string_ids)
    file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/strings/*.tsv)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tables})
    foreach(table ${tables})
        file(READ ${table} content)
        string(REGEX MATCHALL "\n[0-9]+\t[A-Za-z0-9_]+" rows "${content}")
        list(TRANSFORM rows REPLACE "\n([0-9]+)\t(.+)" "inline constexpr Text_Id \\2{\\1}")
        list(JOIN rows ";\n" constants)
        get_filename_component(name ${table} NAME_WE)
        file(CONFIGURE OUTPUT ${root}/strings/${name}.h @ONLY CONTENT
"// Generated from resources/strings/${name}.tsv.
#pragma once
#include \"shell/text_id.h\"
namespace tavik::Text {
${constants};
}
")
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
