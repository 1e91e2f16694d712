// libFuzzer entry for the picture reader; not run by CTest. Build with clang:
//   CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCALORIX_FUZZ=ON
//   ninja -C build-fuzz fuzz_picturereader
//   CALORIX_FUZZ_SEED_DIR=corpus build-fuzz/tests/picture/fuzz_picturereader corpus -max_total_time=600
// With CALORIX_FUZZ_SEED_DIR set, a few fixture pictures are first written
// there as the starting corpus.
#include "picturefixture.h"
#include "picturefuzzcheck.h"
#include "picturelayout.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

void writeSeed(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString folder = qEnvironmentVariable("CALORIX_FUZZ_SEED_DIR");
    if (folder.isEmpty())
        return 0;
    QDir().mkpath(folder);
    PictureFixture small(4, 3);
    small.photo = PictureFixture::jpeg(QSize(8, 6), Qt::darkCyan);
    small.head = PictureFixture::jpeg(QSize(8, 6), Qt::darkRed);
    writeSeed(folder, QStringLiteral("small.jpg"), small.build());
    small.cameraBlock = PictureFixture::voiceNoteBlock(64);
    writeSeed(folder, QStringLiteral("small-voice.jpg"), small.build());
    small.photo.clear();
    small.head.clear();
    writeSeed(folder, QStringLiteral("small-bare.jpg"), small.build());
    PictureFixture compact(256, 192);
    compact.modelText = "IrvoBrel";
    writeSeed(folder, QStringLiteral("256x192.jpg"), compact.build());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4u * 1024 * 1024)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    // Inputs large enough for a full 320 × 240 or 256 × 192 picture are read
    // as one; everything else as 4 × 3 frames, which keeps the runs fast.
    const int pixels = qint64(size) >= PictureLayout::minimumSize(320 * 240)   ? 320 * 240
                       : qint64(size) >= PictureLayout::minimumSize(256 * 192) ? 256 * 192
                                                                                : 12;
    const QString broken = checkPictureBytes(bytes, pixels);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "picture reader: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
