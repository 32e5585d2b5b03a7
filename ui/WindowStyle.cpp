#include "ui/WindowStyle.h"

#include "ui/Images.h"

#include <QPainter>
#include <QStyleOption>

namespace verzano::ui {

QIcon WindowStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                const QWidget* widget) const {
    switch (standardIcon) {
        case SP_ToolBarHorizontalExtensionButton:
            return MoreItemsArrow(Qt::Horizontal);
        case SP_ToolBarVerticalExtensionButton:
            return MoreItemsArrow(Qt::Vertical);
        default:
            return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element != CE_ToolBar && element != CE_ProgressBarGroove) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A tile clips every line and fill to fewer spans than the engine hands over. The tiles
    // reach a little beyond the element's rectangle, as the style's shadow lines do.
    constexpr int kTile = 32;
    constexpr int kBeyond = 4;
    const QRect area = option->rect.adjusted(-kBeyond, -kBeyond, kBeyond, kBeyond);
    for (int y = area.top(); y <= area.bottom(); y += kTile) {
        for (int x = area.left(); x <= area.right(); x += kTile) {
            painter->save();
            painter->setClipRect(QRect(x, y, kTile, kTile), Qt::IntersectClip);
            QProxyStyle::drawControl(element, option, painter, widget);
            painter->restore();
        }
    }
}

}  // namespace verzano::ui
