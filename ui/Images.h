#pragma once

#include <QIcon>

#include <array>

namespace verzano::ui {

// The tool bar pictures by their index in the image list. 7 and 8 have no role and stay empty; the
// check's picture is ours.
enum ImageIndex {
    kImageCut = 0,
    kImageCopy = 1,
    kImagePaste = 2,
    kImageUndo = 3,
    kImageNew = 4,
    kImageOpen = 5,
    kImageSave = 6,
    kImageFolderNames = 9,
    kImageSort = 10,
    kImageCheck = 11,
    kImageCount = 12,
};

using ImageList = std::array<QIcon, kImageCount>;

// Each role's picture from the desktop's icon theme where the theme has one, otherwise our own,
// so that the tool bar is complete on a machine without an icon theme.
ImageList LoadImageList();

// The 16 x 16 glyph of the creation button, with its own picture for the disabled state.
QIcon CreateButtonGlyph();

QIcon ApplicationIcon();

// The double chevron that opens what a tool bar or menu bar too narrow for its items cannot show,
// pointing right (or down, for a vertical bar).
QIcon MoreItemsArrow(Qt::Orientation bar);

}  // namespace verzano::ui
