# Builds content/ into share/corvane, where the programs look for their assets.
set(CORVANE_ASSET_DIR ${PROJECT_BINARY_DIR}/share/corvane)

corvane_glob(contentFiles RECURSE content/*)
# Rewritten only when it differs, so that removing a source builds the content too.
file(CONFIGURE OUTPUT content.files CONTENT "${contentFiles}")

# Importers are made of these; a change to the other layers leaves what they cached valid.
get_property(importerCode GLOBAL PROPERTY CORVANE_LAYERS)
list(FILTER importerCode INCLUDE REGEX "^(engine_(base|assets|render|audio|animation)|game_data|tools_content)$")
list(TRANSFORM importerCode REPLACE ".+" "$<TARGET_FILE:\\0>")

add_custom_command(OUTPUT content.built
    COMMAND corvane-content ${PROJECT_SOURCE_DIR}/content ${CORVANE_ASSET_DIR} content-cache
        ${importerCode}
    COMMAND ${CMAKE_COMMAND} -E touch content.built
    DEPENDS corvane-content ${contentFiles} ${PROJECT_BINARY_DIR}/content.files
    COMMENT "Building the content"
    VERBATIM)
add_custom_target(content ALL DEPENDS content.built)

install(TARGETS corvane)
install(DIRECTORY ${CORVANE_ASSET_DIR} DESTINATION share)
