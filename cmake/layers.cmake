# corvane_layer(<folder> [PROGRAM <name>] [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes one library of the sources under <folder>, on top of the layers declared so far. With
# PROGRAM, the folder's main.cpp becomes an executable of that name.
function(corvane_layer folder)
    cmake_parse_arguments(arg "" "PROGRAM" "PUBLIC;PRIVATE" ${ARGN})
    corvane_glob(sources RECURSE ${folder}/*.cpp)
    corvane_glob(headers RECURSE ${folder}/*.h)
    set_property(GLOBAL APPEND PROPERTY CORVANE_FOLDERS ${folder})
    set_property(GLOBAL APPEND PROPERTY CORVANE_FILES ${sources} ${headers})

    set(main ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    list(REMOVE_ITEM sources ${main})
    get_property(below GLOBAL PROPERTY CORVANE_LAYERS)
    string(REPLACE "/" "_" target ${folder})
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_compile_definitions(${target} PRIVATE CORVANE_VERSION="${PROJECT_VERSION}")
        target_link_libraries(${target} PUBLIC ${arg_PUBLIC} ${below} PRIVATE ${arg_PRIVATE})
        set_property(GLOBAL APPEND PROPERTY CORVANE_LAYERS ${target})
    endif()

    if(arg_PROGRAM AND EXISTS ${main})
        add_executable(${arg_PROGRAM} ${main})
        corvane_link_layers(${arg_PROGRAM})
        target_link_libraries(${arg_PROGRAM} PRIVATE ${arg_PRIVATE})
    endif()
endfunction()

# Links <target> with every layer declared so far. Whole archives, because types register
# themselves from files that nothing else refers to.
function(corvane_link_layers target)
    get_property(layers GLOBAL PROPERTY CORVANE_LAYERS)
    target_link_libraries(${target} PRIVATE ${layers})
    foreach(layer ${layers})
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
    endforeach()
endfunction()

# Fails the build when a file includes a layer above its own, or a header includes a library.
function(corvane_check_layers)
    get_property(folders GLOBAL PROPERTY CORVANE_FOLDERS)
    get_property(files GLOBAL PROPERTY CORVANE_FILES)
    set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND scripts/check-layers ${folders}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} scripts/check-layers
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the layers"
        VERBATIM)
    add_custom_target(check-layers ALL DEPENDS ${stamp})
endfunction()
