# calorix_add_model_translations(<Model>)
#
# Compiles the analysis library's translations for one model library into
# bin/irvotranslation/<Model>/<Model>_<lang>.qm, where the window looks for
# them beside the program. All models share one set of .ts files; only the
# compiled files carry the model's folder and name.
set(CALORIX_TRANSLATION_SOURCES ${CMAKE_CURRENT_LIST_DIR})
set(CALORIX_TRANSLATION_LANGUAGES en de fr ru es)

function(calorix_add_model_translations model)
    set(work ${CMAKE_BINARY_DIR}/translations/${model})
    set(output ${CMAKE_BINARY_DIR}/bin/irvotranslation/${model})
    set(ts_files)
    foreach(lang ${CALORIX_TRANSLATION_LANGUAGES})
        set(source ${CALORIX_TRANSLATION_SOURCES}/analysis_${lang}.ts)
        set(copy ${work}/${model}_${lang}.ts)
        # The copy gives the compiled file its per-model name.
        configure_file(${source} ${copy} COPYONLY)
        set_source_files_properties(${copy} PROPERTIES OUTPUT_LOCATION ${output})
        list(APPEND ts_files ${copy})
    endforeach()
    qt5_add_translation(qm_files ${ts_files})
    add_custom_target(${model}LabTranslations DEPENDS ${qm_files})
    add_dependencies(${model}Lab ${model}LabTranslations)
endfunction()
