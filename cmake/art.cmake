# The `art` target bakes every folder of SVG files under assets/art into an atlas: see docs/assets.md.
function(add_art_target)
    set(art_dir ${PROJECT_SOURCE_DIR}/assets/art)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${art_dir} ${art_dir}/*.svg)

    set(packs)
    foreach(drawing IN LISTS drawings)
        get_filename_component(pack ${drawing} DIRECTORY)
        if(pack STREQUAL "")
            message(FATAL_ERROR "assets/art/${drawing} must be in a pack's folder")
        endif()
        list(APPEND packs ${pack})
        list(APPEND sources_of_${pack} ${art_dir}/${drawing})
    endforeach()
    list(REMOVE_DUPLICATES packs)

    # A duck wears one of each kind of part, and each kind has many: small pages keep a scene from holding every
    # other hat and coat beside the ones shown.
    set(page_texels_of_duck 512)

    set(indexes)
    foreach(pack IN LISTS packs)
        set(index ${CMAKE_BINARY_DIR}/assets/art/${pack}.json)
        set(page_size)
        if(DEFINED page_texels_of_${pack})
            set(page_size --page-texels ${page_texels_of_${pack}})
        endif()
        # The command names every source, so that taking one away also bakes the pack again.
        add_custom_command(
            OUTPUT ${index}
            COMMAND ${CMAKE_COMMAND} -E env ${SANITIZER_ENV} $<TARGET_FILE:bake_art> --pack ${index} ${page_size} ${sources_of_${pack}}
            DEPENDS bake_art ${art_dir}/style.css ${sources_of_${pack}}
            COMMENT "Baking art/${pack}"
            VERBATIM)
        list(APPEND indexes ${index})
    endforeach()
    add_custom_target(art ALL DEPENDS ${indexes})
endfunction()

add_art_target()
