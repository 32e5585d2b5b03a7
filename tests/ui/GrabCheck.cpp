// Checks a picture of the window: fails when it is blank (one colour) or too plain to hold the
// window's bars, text and pictures.
#include <QColor>
#include <QImage>

#include <cstdio>
#include <unordered_map>

// Counts the picture's colours and dark pixels, prints the figures, then passes it only if size,
// variety and darkness all reach their limits. The exit code is 0 for a pass, 1 for an unreadable
// or too plain picture and 2 for a wrong argument count.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab_check PICTURE.png\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "grab_check: cannot read %s\n", argv[1]);
        return 1;
    }
    std::unordered_map<QRgb, int> colours;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ++colours[pixel];
            dark += qGray(pixel) < 96;
        }
    }
    int commonest = 0;
    for (const auto& [colour, count] : colours) {
        commonest = std::max(commonest, count);
    }
    const int pixels = image.width() * image.height();
    // The cast prevents integer division, which would give 0 for any picture of more than one
    // colour.
    const double share = static_cast<double>(commonest) / pixels;
    std::printf("%dx%d, %zu colours, commonest %.0f%%, %d dark pixels\n", image.width(),
                image.height(), colours.size(), 100 * share, dark);
    // At 300 x 300, the commonest colour must cover fewer than 81000 of 90000 pixels.
    const bool ok = image.width() >= 300 && image.height() >= 300 && colours.size() >= 32 &&
                    share < 0.9 && dark >= 500;
    if (!ok) {
        std::fprintf(stderr, "grab_check: the picture is blank or too plain\n");
    }
    return ok ? 0 : 1;
}
