// Draws the application icon from the same code as the window icon:
//   tavrel_icon FOLDER NAME SIZE...   PNGs laid out as the hicolor theme wants them
//                                     (16x16/apps/NAME.png ...), one per size;
//   tavrel_icon --ico FILE SIZE...    one Windows icon file holding every size.
#include <QDir>
#include <QSaveFile>
#include <QString>
#include <iostream>

#include "app/AppIcon.h"
#include "app/WindowsIconFile.h"

namespace {

int WriteThemeIcons(int argc, char** argv) {
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        if (size <= 0 || !folder.mkpath(apps) ||
            !AppIconImage(size).save(folder.filePath(apps + QLatin1Char('/') + name + QStringLiteral(".png")))) {
            std::cerr << "cannot draw the icon at " << argv[i] << " pixels into " << argv[1] << '\n';
            return 1;
        }
    }
    return 0;
}

int WriteWindowsIcon(int argc, char** argv) {
    QList<QImage> images;
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0 || size > 256) {
            std::cerr << "an icon size is 1 to 256 pixels, not " << argv[i] << '\n';
            return 1;
        }
        images.append(AppIconImage(size));
    }
    const QByteArray icon = WindowsIconFile(images);
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (icon.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(icon) != icon.size() || !file.commit()) {
        std::cerr << "cannot write the icon file " << argv[2] << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " FOLDER NAME SIZE...\n"
                  << "       " << argv[0] << " --ico FILE SIZE...\n";
        return 2;
    }
    if (QString::fromLatin1(argv[1]) == QStringLiteral("--ico")) return WriteWindowsIcon(argc, argv);
    return WriteThemeIcons(argc, argv);
}
