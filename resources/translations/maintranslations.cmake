# calorix_add_main_translations(<target>)
#
# Compiles the main program's translations into
# bin/irvotranslation/main/Main_<lang>.qm. Each page keeps its own sources,
# resources/translations/main/<part>_<lang>.ts; all parts of one language are
# compiled together into that language's one file. Chinese is the source
# language and has no file.
include(${CMAKE_CURRENT_LIST_DIR}/translations.cmake)
set(CALORIX_MAIN_TRANSLATION_SOURCES ${CMAKE_CURRENT_LIST_DIR}/main)

function(calorix_add_main_translations target)
    set(output ${CMAKE_BINARY_DIR}/bin/irvotranslation/main)
    file(MAKE_DIRECTORY ${output})
    set(qm_files)
    foreach(lang ${CALORIX_TRANSLATION_LANGUAGES})
        file(GLOB ts_files CONFIGURE_DEPENDS
            ${CALORIX_MAIN_TRANSLATION_SOURCES}/*_${lang}.ts)
        if(NOT ts_files)
            continue()
        endif()
        set(qm ${output}/Main_${lang}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND Qt5::lrelease -silent ${ts_files} -qm ${qm}
            DEPENDS ${ts_files}
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    add_custom_target(${target}Translations DEPENDS ${qm_files})
    add_dependencies(${target} ${target}Translations)
endfunction()
