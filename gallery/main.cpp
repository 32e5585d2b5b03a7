// shinebutton-gallery: the shine button in every look, to try by hand, or painted into one
// labelled picture with a description of its grid (--render FILE.png).
#include "gallery/GalleryRender.h"
#include "gallery/GalleryWindow.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    const bool render = argc == 3 && std::strcmp(argv[1], "--render") == 0;
    if (argc != 1 && !render) {
        std::fprintf(stderr, "usage: %s [--render FILE.png]\n", argv[0]);
        return 2;
    }
    if (render && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed
    }
    QApplication app(argc, argv);
    if (render) {
        const std::string error = gallery::Render(argv[2]);
        if (!error.empty()) {
            std::fprintf(stderr, "shinebutton-gallery: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    const std::unique_ptr<QWidget> window(gallery::MakeWindow());
    window->show();
    return app.exec();
}
