# The warnings of everything the project compiles; errors with ZIMBO_WERROR.
function(zimbo_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${ZIMBO_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${ZIMBO_WERROR}>:-Werror>)
    endif()
endfunction()
