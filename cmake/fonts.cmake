# The game's fonts are copied beside its other assets, so that it never has to search the system's.
foreach(font Quicksand-Bold.ttf Waree-Bold.otf)
    string(MAKE_C_IDENTIFIER ${font} name)
    find_file(${name} ${font} PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand opentype/tlwg REQUIRED)
    configure_file(${${name}} ${CMAKE_BINARY_DIR}/assets/fonts/${font} COPYONLY)
endforeach()
