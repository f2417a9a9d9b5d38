# `cmake --install` lays the game out as a desktop expects: the program in bin, its baked assets in
# share/games/mirelund, and a menu entry with its icon in share/applications and share/icons. The save lives in the
# user's data folder under mirelund, and that folder is the share of the default prefix, ~/.local: the assets keep out
# of the save's folder, so that installing and removing the game leave the save alone.
include(GNUInstallDirs)

# The program finds its installed assets relative to its own folder, so that the whole prefix may move.
set(installed_assets ${CMAKE_INSTALL_DATADIR}/games/mirelund)
file(RELATIVE_PATH assets_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/games/mirelund)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/engine/data.cpp TARGET_DIRECTORY mire_engine
    PROPERTIES COMPILE_DEFINITIONS "MIRE_INSTALLED_ASSETS=\"${assets_from_program}\"")

# The window's icon, drawn afresh at each size of the desktop's icon theme.
set(icon_theme ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(size 16 24 32 48 64 128 256 512)
    set(icon ${icon_theme}/${size}x${size}/apps/mirelund.png)
    add_custom_command(
        OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_theme}/${size}x${size}/apps
        COMMAND ${CMAKE_COMMAND} -E env ${SANITIZER_ENV}
                $<TARGET_FILE:bake_art> --icon ${icon} ${size} ${PROJECT_SOURCE_DIR}/assets/art/title/logo.svg icon
        DEPENDS bake_art ${PROJECT_SOURCE_DIR}/assets/art/style.css ${PROJECT_SOURCE_DIR}/assets/art/title/logo.svg
        COMMENT "Drawing the ${size} px icon"
        VERBATIM)
    list(APPEND icon_files ${icon})
endforeach()
add_custom_target(icons DEPENDS ${icon_files})
add_dependencies(assets icons)

install(TARGETS mirelund RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${installed_assets} PATTERN .taken EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The menu entry names the program by its full path, which is known only once the prefix is: `--prefix` may choose
# another than the build's. The manifest lists it, as every other file, without DESTDIR.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/mirelund\")
    if(program MATCHES \"[\\\"`$\\\\\\\\]\")
        message(FATAL_ERROR \"A menu entry cannot name \${program}: choose a prefix without quotes, \\$ or backslashes\")
    endif()
    string(REPLACE % %% program \"\${program}\")
    set(entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/mirelund.desktop\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${entry}\")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/mirelund.desktop.in \"\$ENV{DESTDIR}\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \${entry})
")
