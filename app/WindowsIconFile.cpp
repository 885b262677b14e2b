/*
 * Builds a Windows .ico file in memory. Each image is first encoded as a 32-bit ARGB PNG. The
 * output is a 6-byte header, then one 16-byte directory entry per image, then the PNG bytes in the
 * same order as their entries.
 */
#include "app/WindowsIconFile.h"

#include <QBuffer>
#include <QtEndian>

namespace {

void AppendLittleEndian16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void AppendLittleEndian32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

QByteArray WindowsIconFile(const QList<QImage>& images) {
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        // A single unusable image empties the whole result instead of being skipped.
        if (image.isNull() || image.width() != image.height() || image.width() > 256) return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) return {};
        pngs.append(png);
    }
    if (pngs.isEmpty()) return {};

    constexpr quint32 kHeaderSize = 6, kEntrySize = 16;
    QByteArray out;
    AppendLittleEndian16(out, 0);  // reserved
    AppendLittleEndian16(out, 1);  // an icon, not a cursor
    AppendLittleEndian16(out, static_cast<quint16>(pngs.size()));
    // The first image's data begins right after the directory. With two images it starts at 6 + 2
    // × 16 = 38, and each later offset adds the size of the PNG before it.
    quint32 offset = kHeaderSize + kEntrySize * static_cast<quint32>(pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        // images[i] lines up with pngs[i] because every image was either encoded or the function
        // has already returned.
        const int side = images[i].width();
        out.append(static_cast<char>(side == 256 ? 0 : side));  // 0 stands for 256
        out.append(static_cast<char>(side == 256 ? 0 : side));
        out.append('\0');  // no palette
        out.append('\0');  // reserved
        AppendLittleEndian16(out, 1);   // colour planes
        AppendLittleEndian16(out, 32);  // bits per pixel
        AppendLittleEndian32(out, static_cast<quint32>(pngs[i].size()));
        AppendLittleEndian32(out, offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs) out.append(png);
    return out;
}
