/*
 * Builds a grid of small panels on one sheet, a row for each look and a column for each state,
 * grabs the sheet as an image, draws the headings on it and writes the PNG and then the JSON grid.
 * Two passes go over the buttons: the first dresses them and records each cell with its form text,
 * the second applies the states, so the texts carry the look but not the state. The first step
 * that fails returns its message and ends the work.
 */
#include "gallery/GalleryRender.h"

#include "gallery/GalleryButtons.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/WinControl.h"
#include "platform/os/FileWriter.h"
#include "platform/os/Folders.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QWidget>

namespace gallery {

namespace {

// The grid in pixels. The cell at row 1, column 2 starts at x = 240 + 2 * 112 = 464 and y = 26 + 1
// * 44 = 70.
constexpr int kLabelWidth = 240;
constexpr int kHeaderHeight = 26;
constexpr int kCellWidth = 112;  // a cell: its panel of kPanelWidth and a gap
constexpr int kCellHeight = 44;
constexpr int kPanelWidth = 106;
constexpr int kPanelHeight = 38;
constexpr int kButtonInset = 4;

}  // namespace

std::string Render(const std::string& pngPath) {
    const std::vector<Row> rows = Rows();
    const int width = kLabelWidth + 5 * kCellWidth + 8;
    const int height = kHeaderHeight + static_cast<int>(rows.size()) * kCellHeight + 4;

    // Has no owner and lives on the stack. It owns the panels and they own their buttons, so the
    // pointers kept in `states` hold until Render returns.
    controls::TWinControl sheet(nullptr);
    sheet.SetBounds(0, 0, width, height);
    sheet.SetColor(graphics::clWhite);
    QJsonArray cells;
    std::vector<std::pair<TShineSpeedButton*, TShineButtonState>> states;
    const auto glyph = FolderGlyph();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 5; ++c) {
            // Each cell is a panel of its own, so that its form text holds its one button.
            auto* panel = new controls::TWinControl(&sheet);
            panel->SetName("Cell");
            const int x = kLabelWidth + c * kCellWidth;
            const int y = kHeaderHeight + static_cast<int>(r) * kCellHeight;
            panel->SetBounds(x, y, kPanelWidth, kPanelHeight);
            panel->SetParent(&sheet);
            // The panel has to be the owner as well as the parent: WriteComponentText lists the
            // components its root owns, so a button owned by the sheet would be missing from the
            // cell's text.
            auto* button = new TShineSpeedButton(panel);
            button->SetName("ShineSpeedButton1");
            button->SetBounds(kButtonInset, kButtonInset, kPanelWidth - 2 * kButtonInset,
                              kPanelHeight - 2 * kButtonInset);
            button->SetParent(panel);
            button->SetCaption("&Shine");
            button->SetGlyph(glyph.get());
            rows[r].dress(*button);
            const TShineButtonState state = kStates[c];
            QJsonObject cell{{"row", static_cast<int>(r)},
                             {"column", c},
                             {"label", QString::fromStdString(rows[r].label)},
                             {"x", x},
                             {"y", y},
                             {"width", kPanelWidth},
                             {"height", kPanelHeight},
                             {"state", StateName(state)},
                             {"form", QString::fromStdString(classes::WriteComponentText(*panel))}};
            cells.append(cell);
            states.emplace_back(button, state);
        }
    }
    for (const auto& [button, state] : states) {
        BringInto(*button, state);
    }
    QImage picture = sheet.Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
        // The block ends the painter before the image is encoded below.
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        for (int c = 0; c < 5; ++c) {
            painter.drawText(QRect(kLabelWidth + c * kCellWidth, 0, kPanelWidth, kHeaderHeight),
                             Qt::AlignCenter, StateName(kStates[c]));
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The label runs from x = 8 to 8 + 228 = 236, which leaves 4 pixels before the first
            // cell.
            painter.drawText(QRect(8, kHeaderHeight + static_cast<int>(r) * kCellHeight,
                                   kLabelWidth - 12, kPanelHeight),
                             Qt::AlignVCenter | Qt::AlignLeft,
                             QString::fromStdString(rows[r].label));
        }
    }

    QBuffer image;
    image.open(QIODevice::WriteOnly);
    // Encoded in memory first, so a failure here returns before `pngPath` is touched.
    if (!picture.save(&image, "PNG")) {
        return "cannot write " + pngPath + ": the picture could not be made a PNG";
    }
    std::error_code error;
    if (!os::WriteWholeFile(pngPath, image.data().toStdString(), &error)) {
        return "cannot write " + pngPath + ": " + error.message();
    }
    // FILE.json beside FILE.png, the folder's name kept byte for byte.
    const std::string_view name = os::SplitPath(pngPath).name;
    const std::size_t nameAt = pngPath.size() - name.size();
    // A dot counts as the start of an extension only after the name's first character: "pic.png"
    // gives "pic.json", "out.d/pic" gives "out.d/pic.json" and ".png" gives ".png.json".
    const std::size_t dot = pngPath.find_last_of('.');
    const std::string jsonPath =
        (dot != std::string::npos && dot > nameAt ? pngPath.substr(0, dot) : pngPath) + ".json";
    const QJsonObject grid{{"image", QString::fromStdString(std::string(name))},
                           {"width", picture.width()},
                           {"height", picture.height()},
                           {"cells", cells}};
    // The PNG is already written by now and stays if this fails.
    if (!os::WriteWholeFile(jsonPath, QJsonDocument(grid).toJson().toStdString(), &error)) {
        return "cannot write " + jsonPath + ": " + error.message();
    }
    return {};
}

}  // namespace gallery
