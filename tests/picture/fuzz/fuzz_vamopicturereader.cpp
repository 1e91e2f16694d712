// libFuzzer entry for the reader of the 384 × 288 camera's BMP picture file;
// not run by CTest. Build with clang as fuzz_picturereader:
//   ninja -C build-fuzz fuzz_vamopicturereader
//   CALORIX_FUZZ_SEED_DIR=corpus build-fuzz/tests/picture/fuzz_vamopicturereader corpus -max_len=4000000
// With CALORIX_FUZZ_SEED_DIR set, fixture pictures are first written there as
// the starting corpus.
#include "vamopicturefixture.h"
#include "vamopicturefuzzcheck.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString folder = qEnvironmentVariable("CALORIX_FUZZ_SEED_DIR");
    if (folder.isEmpty())
        return 0;
    QDir().mkpath(folder);
    VamoPictureFixture fixture;
    QFile plain(QDir(folder).filePath(QStringLiteral("vamo.bmp")));
    if (plain.open(QIODevice::WriteOnly))
        plain.write(fixture.build().right(2793346 + 16));
    fixture.cameraBlock = QByteArray::fromHex("0000001c") + QByteArray(28, 'v');
    QFile voice(QDir(folder).filePath(QStringLiteral("vamo-voice.bmp")));
    if (voice.open(QIODevice::WriteOnly))
        voice.write(fixture.build().right(2793346 + 48));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8u * 1024 * 1024)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QString broken = checkVamoPictureBytes(bytes);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "picture reader: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
