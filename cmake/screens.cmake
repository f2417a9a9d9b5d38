# Pictures of the mini-games in play, which the grand dojo shows. playtest takes them from the built game, after the
# rest of the assets; they are taken again when playtest changes.
set(screens ${CMAKE_BINARY_DIR}/assets/screens)
add_custom_command(
    OUTPUT ${screens}/.taken
    COMMAND ${CMAKE_COMMAND} -E env ${SANITIZER_ENV}
            ${CMAKE_SOURCE_DIR}/tools/take_screens $<TARGET_FILE:playtest> ${screens}
    DEPENDS playtest assets ${CMAKE_SOURCE_DIR}/tools/take_screens
    COMMENT "Taking pictures of the mini-games")
add_custom_target(screens ALL DEPENDS ${screens}/.taken)
