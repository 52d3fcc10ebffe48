# The target `bake`: turns the text sources of icons and sounds into the PNG and WAV files that the game loads.

find_program(FERRO_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(FERRO_SOX sox REQUIRED)
find_program(FERRO_ABC2MIDI abc2midi REQUIRED)
find_program(FERRO_FLUIDSYNTH fluidsynth REQUIRED)
find_file(FERRO_SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(bake_script ${CMAKE_CURRENT_LIST_DIR}/bake.sh)
set(bake_assets ${CMAKE_CURRENT_LIST_DIR}/../assets)
set(baked_files "")

# Adds a rule for each assets/<folder>/**.<from>. Further arguments are files that all of them are baked with.
function(bake_all kind folder from to)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${bake_assets} ${bake_assets}/${folder}/*.${from})
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "${from}$" ${to} baked ${source})
    set(output ${CMAKE_BINARY_DIR}/baked/${baked})
    add_custom_command(
      OUTPUT ${output}
      COMMAND bash ${bake_script} ${kind} ${bake_assets}/${source} ${output} ${ARGN}
      DEPENDS ${bake_assets}/${source} ${bake_script} ${ARGN}
      COMMENT "Baking ${baked}"
      VERBATIM)
    list(APPEND baked_files ${output})
  endforeach()
  set(baked_files ${baked_files} PARENT_SCOPE)
endfunction()

bake_all(icon Icons svg png ${bake_assets}/Icons/style.css ${bake_assets}/Icons/shapes.xml)
bake_all(effect Sounds sfx wav)
bake_all(music Sounds abc wav ${FERRO_SOUND_FONT})

# The countries' flags are ready pictures, named by two letters.
find_path(FERRO_FLAGS de.png PATHS /usr/share/iso-flags-png-320x240 NO_DEFAULT_PATH REQUIRED)
file(GLOB flags ${FERRO_FLAGS}/??.png)
file(COPY ${flags} DESTINATION ${CMAKE_BINARY_DIR}/baked/Icons/CountriesFlags FOLLOW_SYMLINK_CHAIN)

add_custom_target(bake ALL DEPENDS ${baked_files})
