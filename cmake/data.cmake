# Tables, texts, maps and animation clips need no baking: they are copied as they are.
file(GLOB_RECURSE data_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/assets/*.toml ${CMAKE_SOURCE_DIR}/assets/*.txt ${CMAKE_SOURCE_DIR}/assets/*.xml)
list(FILTER data_sources EXCLUDE REGEX "^assets/(art|music|sounds)/")

# Whole folders of these files are read, so a copy must not outlive its source.
file(GLOB_RECURSE stale_copies RELATIVE ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/assets/*.toml)
list(REMOVE_ITEM stale_copies "" ${data_sources})
foreach(copy ${stale_copies})
    file(REMOVE ${CMAKE_BINARY_DIR}/${copy})
endforeach()

set(data_copies)
foreach(source ${data_sources})
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/${source}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_BINARY_DIR}/${source}
        DEPENDS ${CMAKE_SOURCE_DIR}/${source}
        COMMENT "Copying ${source}")
    list(APPEND data_copies ${CMAKE_BINARY_DIR}/${source})
endforeach()
add_custom_target(data DEPENDS ${data_copies})
