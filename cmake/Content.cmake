# Programs find their content beside bin/: text under content/source, what the build renders under content/built.
set(content ${PROJECT_BINARY_DIR}/content)
file(MAKE_DIRECTORY ${content}/source ${content}/built/Assets/Fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Assets ${content}/source/Assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${content}/source/tests SYMBOLIC)

function(link_font name file)
    find_file(FONT_${name} ${file} REQUIRED
        PATHS /usr/share/fonts/truetype /usr/local/share/fonts PATH_SUFFIXES smiley-sans wqy noto ancient-scripts)
    file(CREATE_LINK ${FONT_${name}} ${content}/built/Assets/Fonts/${name}.font SYMBOLIC)
endfunction()
link_font(Title SmileySans-Oblique.ttf)
link_font(Body wqy-microhei.ttc)
# For the letters that Body lacks: other scripts, and emoji in one colour.
link_font(Arabic NotoSansArabic-Regular.ttf)
link_font(Symbols Symbola_hint.ttf)

function(built_path source extension result)
    cmake_path(REPLACE_EXTENSION source LAST_ONLY ${extension})
    set(${result} ${content}/built/${source} PARENT_SCOPE)
endfunction()

# The drawings that one pulls in with <xi:include>, and those that they pull in.
function(included_drawings drawing result)
    cmake_path(GET drawing PARENT_PATH folder)
    file(STRINGS ${drawing} lines REGEX "<xi:include ")
    set(found "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "${folder}/\\1" part "${line}")
        included_drawings(${part} nested)
        list(APPEND found ${part} ${nested})
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} Assets/*.svg tests/*.svg)
foreach(drawing IN LISTS drawings)
    built_path(${drawing} png picture)
    included_drawings(${PROJECT_SOURCE_DIR}/${drawing} parts)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --output ${picture}.drawn ${PROJECT_SOURCE_DIR}/${drawing}
        COMMAND kestova-picture ${picture}.drawn ${picture}
        COMMAND ${CMAKE_COMMAND} -E rm ${picture}.drawn
        DEPENDS ${drawing} ${parts} kestova-picture COMMENT "Drawing ${drawing}" VERBATIM)
    list(APPEND built_content ${picture})
endforeach()

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} Assets/*.sound)
file(GLOB_RECURSE instruments CONFIGURE_DEPENDS Assets/*.instruments)
foreach(recipe IN LISTS recipes)
    built_path(${recipe} wav sound)
    add_custom_command(OUTPUT ${sound}
        COMMAND kestova-sound ${PROJECT_SOURCE_DIR}/${recipe} ${sound}
        DEPENDS ${recipe} ${instruments} kestova-sound COMMENT "Rendering ${recipe}" VERBATIM)
    list(APPEND built_content ${sound})
endforeach()

add_custom_target(content ALL DEPENDS ${built_content})
