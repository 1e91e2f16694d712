# Finds OpenCV's core, imgproc and videoio from Debian's small -dev packages,
# which ship no CMake package configuration (only libopencv-dev does).
find_path(OpenCVLite_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
set(_ocv_libs)
foreach(_m core imgproc videoio)
    find_library(OpenCVLite_${_m}_LIBRARY NAMES opencv_${_m})
    list(APPEND _ocv_libs OpenCVLite_${_m}_LIBRARY)
endforeach()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(OpenCVLite REQUIRED_VARS OpenCVLite_INCLUDE_DIR ${_ocv_libs})

if(OpenCVLite_FOUND)
    foreach(_m core imgproc videoio)
        if(NOT TARGET opencv_${_m})
            add_library(opencv_${_m} UNKNOWN IMPORTED)
            set_target_properties(opencv_${_m} PROPERTIES
                IMPORTED_LOCATION "${OpenCVLite_${_m}_LIBRARY}"
                INTERFACE_INCLUDE_DIRECTORIES "${OpenCVLite_INCLUDE_DIR}")
        endif()
    endforeach()
    set(OpenCV_LIBS opencv_core opencv_imgproc opencv_videoio)
endif()
