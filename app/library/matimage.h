#pragma once

#include <QImage>

namespace cv {
class Mat;
}

// An OpenCV matrix as a QImage spanning its columns × rows with its row step:
// 8-bit grey, 24-bit RGB (red and blue swapped on request) or 32-bit ARGB;
// any other element type gives a null image. Without copy the image shares the
// matrix's data (and a swap converts the matrix itself from BGR to RGB), so it
// must not outlive the matrix.
QImage matToQImage(cv::Mat &mat, bool copy, bool swapRedBlue);
