/*
 * Wraps an OpenCV matrix's pixels in a QImage chosen by element type, either sharing the matrix
 * buffer or making a deep copy of it.
 */
#include "matimage.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

QImage matToQImage(cv::Mat &mat, bool copy, bool swapRedBlue)
{
    const int step = int(mat.step);
    switch (mat.type()) {
    case CV_8UC1: {
        QImage image(mat.data, mat.cols, mat.rows, step, QImage::Format_Grayscale8);
        return copy ? image.copy() : image;
    }
    case CV_8UC3: {
        if (copy) {
            const QImage shared(mat.data, mat.cols, mat.rows, step, QImage::Format_RGB888);
            // rgbSwapped already returns a new image, so the swapped case needs no separate
            // copy().
            return swapRedBlue ? shared.rgbSwapped() : shared.copy();
        }
        // The shared image cannot swap channels itself, so the matrix is converted in place, which
        // changes the caller's data.
        if (swapRedBlue)
            cv::cvtColor(mat, mat, cv::COLOR_BGR2RGB);
        return QImage(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_RGB888);
    }
    case CV_8UC4: {
        QImage image(mat.data, mat.cols, mat.rows, step, QImage::Format_ARGB32);
        return copy ? image.copy() : image;
    }
    default:
        return QImage();
    }
}
