# The target `audio` bakes the sound recipes and the tunes into the build's asset folder.

foreach(tool IN ITEMS abc2midi mftext fluidsynth sox)
    find_program(MIRELUND_TOOL_${tool} ${tool} REQUIRED)
    mark_as_advanced(MIRELUND_TOOL_${tool})
endforeach()
find_file(MIRELUND_SOUND_FONT FluidR3_GM.sf2
    PATHS /usr/share/sounds/sf2 /usr/share/soundfonts
    DOC "The General MIDI sound font that plays the music"
    REQUIRED)

set(audio_tools ${PROJECT_SOURCE_DIR}/tools/bake_audio)
set(audio_output ${CMAKE_BINARY_DIR}/assets)
set(audio_files)

file(GLOB audio_recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.sfx)
foreach(recipe IN LISTS audio_recipes)
    cmake_path(GET recipe STEM name)
    # Variant 0 stands for them all: they are delivered together.
    set(baked ${audio_output}/sounds/${name}_0.wav)
    add_custom_command(OUTPUT ${baked}
        COMMAND ${audio_tools}/bake_sound.sh ${MIRELUND_SOUND_FONT} ${recipe} ${audio_output}/sounds
        DEPENDS ${recipe} ${audio_tools}/bake_sound.sh ${audio_tools}/common.sh
        COMMENT "Baking sound ${name}"
        VERBATIM)
    list(APPEND audio_files ${baked})
endforeach()

file(GLOB audio_tunes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/*.abc)
foreach(tune IN LISTS audio_tunes)
    cmake_path(GET tune STEM name)
    set(baked ${audio_output}/music/${name}.ogg)
    add_custom_command(OUTPUT ${baked}
        COMMAND ${audio_tools}/bake_music.sh ${MIRELUND_SOUND_FONT} ${tune} ${baked}
        DEPENDS ${tune} ${audio_tools}/bake_music.sh ${audio_tools}/common.sh
        COMMENT "Baking music ${name}"
        VERBATIM)
    list(APPEND audio_files ${baked})
endforeach()

add_custom_target(audio ALL DEPENDS ${audio_files})

add_test(NAME audio.baked COMMAND ${audio_tools}/check_audio.sh ${audio_output})
