# corvane_glob(<variable> [RECURSE] <pattern>...)
#
# Sets <variable> to the files that match, as file(GLOB) or, with RECURSE, file(GLOB_RECURSE) do;
# a relative pattern starts in the current source folder. The build configures again when a file is
# added to, removed from or renamed in the folder of a pattern, or with RECURSE in a folder below
# it, since that changes the folder. CONFIGURE_DEPENDS would check the patterns at every build, and
# say so every time.
function(corvane_glob variable)
    cmake_parse_arguments(arg "RECURSE" "" "" ${ARGN})
    set(mode GLOB)
    if(arg_RECURSE)
        set(mode GLOB_RECURSE)
    endif()
    file(${mode} files ${arg_UNPARSED_ARGUMENTS})

    foreach(pattern ${arg_UNPARSED_ARGUMENTS})
        cmake_path(ABSOLUTE_PATH pattern NORMALIZE)
        cmake_path(GET pattern PARENT_PATH top)
        set(folders ${top})
        if(arg_RECURSE)
            file(GLOB_RECURSE entries LIST_DIRECTORIES true ${top}/*)
            foreach(entry ${entries})
                if(IS_DIRECTORY ${entry})
                    list(APPEND folders ${entry})
                endif()
            endforeach()
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folders})
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
