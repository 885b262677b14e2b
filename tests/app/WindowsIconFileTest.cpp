// The Windows icon file the setup program and the programs' file properties carry.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "app/AppIcon.h"
#include "app/WindowsIconFile.h"

namespace {

// Builds an icon from four sizes of the application image and reads it back through Qt's "ico"
// reader, so each entry must decode to the same pixels in the same order it was given.
TEST(WindowsIconFile, HoldsEverySizeAsQtReadsIt) {
    const QList<int> sizes{16, 32, 48, 256};
    QList<QImage> images;
    for (int size : sizes) images.append(AppIconImage(size));
    QByteArray icon = WindowsIconFile(images);
    ASSERT_FALSE(icon.isEmpty());
    // 256 pixels is written as 0 in the entry's one-byte width.
    EXPECT_EQ(static_cast<unsigned char>(icon[6 + 3 * 16]), 0);

    QBuffer buffer(&icon);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(static_cast<int>(i)));
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << sizes[i];
        // Both sides are converted to ARGB32, so the comparison is of pixels and not of whichever
        // formats the two images carry.
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), images[i].convertToFormat(QImage::Format_ARGB32))
            << sizes[i] << " pixels";
    }
}

// Every list here must give an empty result: no images, a non-square image, a 512-pixel image
// beside a good one, and a null image.
TEST(WindowsIconFile, RefusesWhatAnIconCannotHold) {
    const QImage square(16, 16, QImage::Format_ARGB32);
    for (const QList<QImage>& images : {QList<QImage>{}, QList<QImage>{QImage(16, 8, QImage::Format_ARGB32)},
                                        QList<QImage>{square, QImage(512, 512, QImage::Format_ARGB32)},
                                        QList<QImage>{QImage()}}) {
        EXPECT_TRUE(WindowsIconFile(images).isEmpty()) << images.size() << " images";
    }
}

}  // namespace
