# calorix_add_model_library(<Model>)
#
# Makes the analysis library <Model>Lab (QuenLab, ToviLab, ...) from the
# model-independent objects, the model's profile analysis/models/<model>profile.cpp
# and an entry class <Model>Lab generated from the templates in analysis/entry.
# Only the entry class is exported: the same hidden class names and globals
# then live once per library, so several model libraries coexist in one
# process with separate classes and state.
set(CALORIX_MODEL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/../analysis/entry)
set(CALORIX_MODEL_PROFILES ${CMAKE_CURRENT_LIST_DIR}/../analysis/models)

function(calorix_add_model_library model)
    set(entry ${model}Lab)
    string(TOLOWER ${model} lower)
    set(gen ${CMAKE_CURRENT_BINARY_DIR}/${entry})
    set(ENTRY_CLASS ${entry})
    configure_file(${CALORIX_MODEL_TEMPLATES}/entry.h.in ${gen}/${entry}.h @ONLY)
    configure_file(${CALORIX_MODEL_TEMPLATES}/entry.cpp.in ${gen}/${entry}.cpp @ONLY)
    configure_file(${CALORIX_MODEL_TEMPLATES}/exports.map.in ${gen}/exports.map @ONLY)

    add_library(${entry} SHARED
        ${gen}/${entry}.h
        ${gen}/${entry}.cpp
        ${CALORIX_MODEL_PROFILES}/${lower}profile.cpp)
    get_property(objects GLOBAL PROPERTY CALORIX_ANALYSIS_OBJECTS)
    target_link_libraries(${entry} PRIVATE ${objects} analysis_headers)
    target_include_directories(${entry} PUBLIC $<BUILD_INTERFACE:${gen}>)
    target_include_directories(${entry} PRIVATE ${CALORIX_MODEL_TEMPLATES})
    target_link_options(${entry} PRIVATE
        -Wl,--version-script=${gen}/exports.map -Wl,--no-undefined)
    set_target_properties(${entry} PROPERTIES
        LINK_DEPENDS ${gen}/exports.map
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# Registers an OBJECT library whose objects every model library links.
function(calorix_add_analysis_objects target)
    add_library(${target} OBJECT ${ARGN})
    target_link_libraries(${target} PUBLIC analysis_headers)
    set_property(GLOBAL APPEND PROPERTY CALORIX_ANALYSIS_OBJECTS ${target})
endfunction()
