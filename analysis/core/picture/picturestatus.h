#pragma once

#include <QCoreApplication>
#include <QString>

// The outcome of reading or saving a picture file: a code for the caller's
// logic and a translated message for the user.
class PictureStatus
{
    Q_DECLARE_TR_FUNCTIONS(PictureStatus)

public:
    enum Code {
        Ok,
        CannotOpen,        // missing, unreadable or not a regular file
        TooShort,          // incomplete: smaller than the smallest picture, or cut short by its last byte
        BadCameraBlock,    // N negative, beyond the file or implausibly large
        BadPhotoLength,    // L negative or beyond the file
        ReadFailed,        // the device stopped delivering bytes
        SourceUnreadable,  // saving: the open picture could not be read again
        MissingFrames,     // saving: frames of the wrong size
        CannotEncodeImage, // saving: the view grab or the photo did not encode as JPEG
        CannotWrite,       // saving: the new file could not be written or put in place
    };

    PictureStatus(Code code = Ok, const QString &detail = QString());

    bool ok() const { return m_code == Ok; }
    Code code() const { return m_code; }
    // System detail, such as the file system's error text; may be empty.
    QString detail() const { return m_detail; }
    // A sentence for a message box, in the user's language.
    QString message() const;

private:
    Code m_code;
    QString m_detail;
};
