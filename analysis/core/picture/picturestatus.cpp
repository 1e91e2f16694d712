#include "picturestatus.h"

PictureStatus::PictureStatus(Code code, const QString &detail)
    : m_code(code), m_detail(detail)
{
}

QString PictureStatus::message() const
{
    QString text;
    switch (m_code) {
    case Ok:
        return QString();
    case CannotOpen:
        //: Opening a thermal picture file failed (missing or unreadable).
        text = tr("无法打开图片文件。");
        break;
    case TooShort:
        //: The file is incomplete: cut short, or shorter than any thermal picture.
        text = tr("图片文件不完整，无法读取。");
        break;
    case BadCameraBlock:
        //: The length of the camera data at the end of the file is impossible.
        text = tr("图片文件已损坏（相机数据长度无效），无法读取。");
        break;
    case BadPhotoLength:
        //: The length of the visible-light photo in the file is impossible.
        text = tr("图片文件已损坏（可见光照片长度无效），无法读取。");
        break;
    case ReadFailed:
        text = tr("读取图片文件时出错。");
        break;
    case SourceUnreadable:
        //: Saving: the open picture could not be read again; no file was changed.
        text = tr("无法读取当前图片文件，未保存，所有文件保持不变。");
        break;
    case MissingFrames:
        //: Saving: there is no complete temperature frame to store.
        text = tr("没有完整的温度数据，未保存，所有文件保持不变。");
        break;
    case CannotEncodeImage:
        //: Saving: the view or the visible-light photo could not be encoded as JPEG.
        text = tr("无法生成图片数据，未保存，所有文件保持不变。");
        break;
    case CannotWrite:
        //: Saving: writing the new file failed (read-only folder, full disk...).
        text = tr("无法写入图片文件，未保存，所有文件保持不变。");
        break;
    }
    if (!m_detail.isEmpty())
        text += QLatin1Char('\n') + m_detail;
    return text;
}
