# The target `content` turns content/ into build/content, one rule per file.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
add_subdirectory(tools/foley)

set(CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_BUILT ${PROJECT_BINARY_DIR}/content)
set(content_files "")

# Makes build/content/`name` from `source`. The other arguments go to add_custom_command.
function(add_content name source)
  set(output ${CONTENT_BUILT}/${name})
  cmake_path(GET output PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${output} DEPENDS ${source} ${ARGN} COMMENT "Making ${name}" VERBATIM)
  set(content_files ${content_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE} ${CONTENT_SOURCE}/*)
foreach(name IN LISTS names)
  set(source ${CONTENT_SOURCE}/${name})
  if(name MATCHES "^(art/.*)\\.svg$")
    set(picture ${CMAKE_MATCH_1}.png)
    # A picture may include the shared shapes that lie beside it.
    get_filename_component(folder ${source} DIRECTORY)
    file(GLOB shapes ${folder}/*.xml)
    add_content(${picture} ${source} DEPENDS ${shapes}
                COMMAND ${RSVG_CONVERT} --output ${CONTENT_BUILT}/${picture} ${source})
  elseif(name MATCHES "^(sound/.*)\\.sound$")
    set(sound ${CMAKE_MATCH_1}.ogg)
    set(raw ${CONTENT_BUILT}/${CMAKE_MATCH_1}.au)
    # -R keeps sox from drawing a random stream number, so the same recipe gives the same bytes.
    add_content(${sound} ${source} DEPENDS foley
                COMMAND foley ${source} ${raw}
                COMMAND ${SOX} -R ${raw} -C 4 ${CONTENT_BUILT}/${sound}
                COMMAND rm ${raw})
  elseif(name MATCHES "\\.(yaml|gltf|glb|bin)$")
    add_content(${name} ${source} COMMAND cp ${source} ${CONTENT_BUILT}/${name})
  endif()
endforeach()

macro(add_font name file)
  find_file(FONT_${name} ${file} REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/inter truetype/dejavu inter dejavu OTF TTF)
  add_content(fonts/${name} ${FONT_${name}} COMMAND cp ${FONT_${name}} ${CONTENT_BUILT}/fonts/${name})
endmacro()
add_font(regular.otf Inter-Regular.otf)
add_font(bold.otf Inter-Bold.otf)
add_font(serif.ttf DejaVuSerif.ttf)
add_font(mono.ttf DejaVuSansMono.ttf)
add_font(symbols.ttf DejaVuSans.ttf)

# Removing a source changes the glob above, which brings us here. Its output must go too, or a scene
# that still names it would load on this machine and on no other.
file(GLOB_RECURSE stale ${CONTENT_BUILT}/*)
list(REMOVE_ITEM stale ${content_files})
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(content ALL DEPENDS ${content_files})
