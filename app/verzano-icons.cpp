// Writes the program's icon as PNG files for the desktop's icon theme, one per size:
// verzano-icons DIR SIZE... makes DIR/SIZE.png.
#include "ui/Images.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: verzano-icons DIR SIZE...\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QIcon icon = verzano::ui::ApplicationIcon();
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QPixmap picture = icon.pixmap(QSize(size, size));
        if (size <= 0 || picture.size() != QSize(size, size) ||
            !picture.save(dir.filePath(QStringLiteral("%1.png").arg(size)))) {
            std::fprintf(stderr, "verzano-icons: cannot write the %s pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
