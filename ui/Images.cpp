#include "ui/Images.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>
#include <utility>

namespace verzano::ui {

namespace {

// Our pictures are drawn on a 16 x 16 grid and scaled for larger sizes.
using Painter = void (*)(QPainter&);

const QColor kOutline(0x40, 0x40, 0x40);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kRule(0xA8, 0xB4, 0xC8);
const QColor kFolder(0xF2, 0xC1, 0x4E);
const QColor kFolderDark(0xC8, 0x8E, 0x1C);
const QColor kBlue(0x2F, 0x5D, 0xA8);
const QColor kGreen(0x2E, 0x9E, 0x3E);

QPen Pen(const QColor& color, qreal width = 1.0) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Page(QPainter& p, const QRectF& r) {
    p.setPen(Pen(kOutline));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(Pen(kRule));
    for (qreal y = r.top() + 2.5; y < r.bottom() - 1; y += 2) {
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

void Folder(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.left() + r.width() * 0.4, r.top());
    path.lineTo(r.left() + r.width() * 0.5, r.top() + 1.5);
    path.lineTo(r.right(), r.top() + 1.5);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Pen(kFolderDark));
    p.setBrush(kFolder);
    p.drawPath(path);
}

void PaintCut(QPainter& p) {
    p.setPen(Pen(kOutline, 1.4));
    p.drawLine(QPointF(6.3, 9.8), QPointF(11.5, 1.5));
    p.drawLine(QPointF(9.7, 9.8), QPointF(4.5, 1.5));
    p.setPen(Pen(QColor(0xB0, 0x20, 0x20), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.2), 2.4, 2.4);
    p.drawEllipse(QPointF(11.5, 12.2), 2.4, 2.4);
}

void PaintCopy(QPainter& p) {
    Page(p, QRectF(1.5, 1.5, 8, 9));
    Page(p, QRectF(6.5, 5.5, 8, 9));
}

void PaintPaste(QPainter& p) {
    p.setPen(Pen(QColor(0x6E, 0x46, 0x1E)));
    p.setBrush(QColor(0xB9, 0x83, 0x48));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
    Page(p, QRectF(4.5, 5.5, 7, 8));
    p.setPen(Pen(kOutline));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(5.5, 1.5, 5, 2.5));
}

void PaintUndo(QPainter& p) {
    p.setPen(Pen(kBlue, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(13.5, 12.5);
    arc.cubicTo(13.5, 5, 6, 4.5, 4.5, 9);
    p.drawPath(arc);
    p.setPen(Pen(kBlue));
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({QPointF(1.5, 7.5), QPointF(7, 8.5), QPointF(3, 12.5)}));
}

void PaintNew(QPainter& p) {
    p.setPen(Pen(kOutline));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(9.5, 1.5), QPointF(12.5, 4.5),
                             QPointF(12.5, 14.5), QPointF(3.5, 14.5)}));
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawPolygon(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
}

void PaintOpen(QPainter& p) {
    Folder(p, QRectF(1.5, 2.5, 12, 11));
    p.setPen(Pen(kFolderDark));
    p.setBrush(QColor(0xFB, 0xDD, 0x86));
    p.drawPolygon(
        QPolygonF({QPointF(1.5, 13.5), QPointF(4, 7.5), QPointF(15, 7.5), QPointF(13.5, 13.5)}));
}

void PaintSave(QPainter& p) {
    p.setPen(Pen(QColor(0x1C, 0x3A, 0x70)));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 1.5, 8, 5.5));
    p.setBrush(QColor(0xC8, 0xC8, 0xC8));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(6, 10.5, 1.5, 3));
}

void PaintFolderNames(QPainter& p) {
    Folder(p, QRectF(1.5, 1.5, 9, 7));
    p.setPen(Pen(kOutline));
    p.drawLine(QPointF(4, 9), QPointF(4, 12.5));
    p.drawLine(QPointF(4, 12.5), QPointF(6.5, 12.5));
    Folder(p, QRectF(6.5, 9.5, 8, 5));
}

void PaintSort(QPainter& p) {
    p.setPen(Pen(kBlue, 1.5));
    p.drawLine(QPointF(4, 1.5), QPointF(4, 12));
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({QPointF(1, 10.5), QPointF(7, 10.5), QPointF(4, 14.5)}));
    p.setPen(Pen(kOutline, 1.5));
    p.drawLine(QPointF(9, 3), QPointF(11, 3));
    p.drawLine(QPointF(9, 7.5), QPointF(13, 7.5));
    p.drawLine(QPointF(9, 12), QPointF(15, 12));
}

void PaintCreate(QPainter& p) {
    Folder(p, QRectF(1.5, 2.5, 12, 10));
    p.setPen(Pen(Qt::white, 1));
    p.setBrush(kGreen);
    QPainterPath plus;
    plus.addRect(QRectF(9.5, 8, 2.5, 7.5));
    plus.addRect(QRectF(7, 10.5, 7.5, 2.5));
    plus.setFillRule(Qt::WindingFill);
    p.drawPath(plus.simplified());
}

// A page being checked: ruled paper under a green tick.
void PaintCheck(QPainter& p) {
    Page(p, QRectF(1.5, 1.5, 10, 13));
    p.setPen(Pen(kGreen, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(6, 9.5), QPointF(9, 12.5), QPointF(14.5, 5)}));
}

// The double chevron of a tool bar or menu bar too narrow for its items, pointing right (or down,
// for a vertical bar).
void PaintMoreRight(QPainter& p) {
    p.setPen(Pen(kOutline, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(4, 4.5), QPointF(7.5, 8), QPointF(4, 11.5)}));
    p.drawPolyline(QPolygonF({QPointF(8.5, 4.5), QPointF(12, 8), QPointF(8.5, 11.5)}));
}

void PaintMoreDown(QPainter& p) {
    p.translate(16, 0);
    p.rotate(90);
    PaintMoreRight(p);
}

QPixmap Draw(Painter paint, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    paint(p);
    return pixmap;
}

// Draws its picture the first time a size is shown, at that size: drawing every size of every
// picture up front took a tenth of the window's start.
class DrawnIconEngine : public QIconEngine {
  public:
    DrawnIconEngine(Painter paint, QList<QSize> sizes) : paint_(paint), sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already (QIcon multiplies by the screen's density); `scale` only
    // tells the density.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) {
            return {};
        }
        QPixmap& drawn = drawn_[{side, mode}];
        if (drawn.isNull()) {
            drawn = Draw(paint_, side);
            // Disabled and selected looks come from the style, as for pictures loaded from files;
            // a program without widgets (the icon writer) asks for the normal look only.
            if (mode != QIcon::Normal &&
                qobject_cast<QApplication*>(QCoreApplication::instance())) {
                QStyleOption option;
                option.palette = QApplication::palette();
                drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
            }
        }
        // The same pixels serve a 32-pixel picture on a plain screen and a 16-point one on a
        // screen of twice the density; only the ratio told to the painter differs.
        QPixmap scaled = drawn;
        scaled.setDevicePixelRatio(scale);
        return scaled;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

    QString key() const override { return QStringLiteral("verzano-drawn"); }

    QIconEngine* clone() const override { return new DrawnIconEngine(paint_, sizes_); }

  private:
    Painter paint_;
    QList<QSize> sizes_;  // what the platform is offered, e.g. for the window's title bar
    std::map<std::pair<int, QIcon::Mode>, QPixmap> drawn_;
};

QIcon Drawn(Painter paint, std::initializer_list<int> sizes = {16, 32}) {
    QList<QSize> offered;
    for (const int size : sizes) {
        offered.append(QSize(size, size));
    }
    return QIcon(new DrawnIconEngine(paint, std::move(offered)));
}

QIcon FromThemeOr(const char* name, Painter paint) {
    const QString themeName = QString::fromLatin1(name);
    return QIcon::hasThemeIcon(themeName) ? QIcon::fromTheme(themeName) : Drawn(paint);
}

}  // namespace

ImageList LoadImageList() {
    ImageList images;
    images[kImageCut] = FromThemeOr("edit-cut", PaintCut);
    images[kImageCopy] = FromThemeOr("edit-copy", PaintCopy);
    images[kImagePaste] = FromThemeOr("edit-paste", PaintPaste);
    images[kImageUndo] = FromThemeOr("edit-undo", PaintUndo);
    images[kImageNew] = FromThemeOr("document-new", PaintNew);
    images[kImageOpen] = FromThemeOr("document-open", PaintOpen);
    images[kImageSave] = FromThemeOr("document-save", PaintSave);
    images[kImageFolderNames] = FromThemeOr("folder", PaintFolderNames);
    images[kImageSort] = FromThemeOr("view-sort-ascending", PaintSort);
    images[kImageCheck] = Drawn(PaintCheck);
    return images;
}

QIcon CreateButtonGlyph() {
    return Drawn(PaintCreate, {16});
}

QIcon ApplicationIcon() {
    // The title bar and the task switcher take these; the icon writer asks for any size it needs.
    return Drawn(PaintCreate, {16, 32, 48, 64});
}

QIcon MoreItemsArrow(Qt::Orientation bar) {
    return Drawn(bar == Qt::Horizontal ? PaintMoreRight : PaintMoreDown);
}

}  // namespace verzano::ui
