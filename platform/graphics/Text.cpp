/*
 * Splits captions into lines, measures them and paints them pixel by pixel onto a canvas's
 * surface. DrawTextA drives the work: SplitCaption strips the ampersands and notes what to
 * underline, the current TTextMeasure gives widths and line height, and DrawLine shapes each line
 * with Qt and copies it out. The measure is shared by the whole process, so replacing it moves the
 * layout of every later call, while the glyphs themselves still come from Qt.
 */
#include "platform/graphics/Text.h"

#include "platform/graphics/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace graphics {

namespace {

QFont ToQFont(const TFont& font) {
    QFont q(QString::fromStdString(font.Name()));
    // Qt accepts only pixel sizes above zero, so a tiny or zero font size becomes one pixel.
    q.setPixelSize(std::max(1, font.PixelSize()));
    q.setBold(font.Style() & fsBold);
    q.setItalic(font.Style() & fsItalic);
    q.setUnderline(font.Style() & fsUnderline);
    q.setStrikeOut(font.Style() & fsStrikeOut);
    // Whole pixels in the text colour, the same on every screen.
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

class QtMeasure : public TTextMeasure {
  public:
    int LineWidth(const TFont& font, const std::string& line) override {
        return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdString(line));
    }
    int LineHeight(const TFont& font) override { return QFontMetrics(ToQFont(font)).height(); }
};

// The slot is handed out by reference so that SetTextMeasure can swap it. The pointer is not
// owned: whoever installs a measure keeps it alive until it is replaced.
TTextMeasure*& Installed() {
    static TTextMeasure* measure = nullptr;
    return measure;
}

// Bytes of the UTF-8 sequence starting at text[i] (1 for a byte that starts none).
std::size_t CodePointLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: C3 A9 is 2 bytes. A C3 at the end of the text, or one
    // followed by a byte outside 80..BF, counts as 1, so callers always advance and never read
    // past the end.
    const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + n > text.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return n;
}

// Draws one laid-out line with its top-left at (x, y) in the DC's text colour.
void DrawLine(const TSurface& s, const TDeviceContext& dc, const TFont& font,
              const TCaptionLine& line, int x, int y, int width, int height) {
    // The background goes down before the glyphs, and covers the measured cell only, not the whole
    // rectangle given to DrawTextA.
    if (dc.Opaque) {
        const TRect cell = Intersect({x, y, x + width, y + height}, s.Clip);
        for (int j = cell.Top; j < cell.Bottom; ++j) {
            for (int i = cell.Left; i < cell.Right; ++i) {
                PutPixel(s, i, j, PixelOf(dc.BkColor));
            }
        }
    }
    const QFont q = ToQFont(font);
    const QFontMetrics metrics(q);
    const QString text = QString::fromStdString(line.Text);
    // One extra character of room keeps a last glyph that leans past its advance, such as an
    // italic, from being cut off.
    const int imageWidth = std::max(metrics.horizontalAdvance(text), width) + metrics.maxWidth();
    const int imageHeight = std::max(metrics.height(), height);
    if (imageWidth <= 0 || imageHeight <= 0) {
        return;
    }
    // Qt only shapes the characters into a black-and-white mask; the pixels are ours.
    QImage mask(imageWidth, imageHeight, QImage::Format_Grayscale8);
    mask.fill(255);
    {
        QPainter painter(&mask);
        painter.setFont(q);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), text);
        if (line.AccelStart != std::string::npos) {
            // Both ends are measured as widths of the text before them, so the line sits under the
            // character as laid out: for "Abc" with b marked, from the width of "A" to that of
            // "Ab".
            const int from = metrics.horizontalAdvance(
                QString::fromStdString(line.Text.substr(0, line.AccelStart)));
            const int to = metrics.horizontalAdvance(
                QString::fromStdString(line.Text.substr(0, line.AccelStart + line.AccelLength)));
            const int underline = metrics.ascent() + std::max(1, metrics.underlinePos());
            painter.fillRect(from, underline, std::max(1, to - from),
                             std::max(1, metrics.lineWidth()), Qt::black);
        }
    }
    const std::uint32_t colour = PixelOf(dc.TextColor);
    for (int j = 0; j < imageHeight; ++j) {
        const uchar* row = mask.constScanLine(j);
        for (int i = 0; i < imageWidth; ++i) {
            // Dark mask pixels are ink, and the rest leave the surface as it was. The mask is
            // wider than the line, so each pixel is tested against the clip.
            if (row[i] < 128 && s.Clip.Contains(x + i, y + j)) {
                PutPixel(s, x + i, y + j, colour);
            }
        }
    }
}

}  // namespace

TTextMeasure* SetTextMeasure(TTextMeasure* measure) {
    return std::exchange(Installed(), measure);
}

TTextMeasure& CurrentTextMeasure() {
    static QtMeasure qt;
    return Installed() ? *Installed() : qt;
}

std::vector<TCaptionLine> SplitCaption(std::string_view text, bool prefix, bool singleLine) {
    std::vector<TCaptionLine> lines(1);
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (!singleLine && (ch == '\r' || ch == '\n')) {
            // CR LF counts as one break. A break at the very end still opens a line, so "a\r\n"
            // gives "a" and an empty line.
            i += (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            lines.emplace_back();
            continue;
        }
        TCaptionLine& line = lines.back();
        if (prefix && ch == '&') {
            ++i;
            if (i >= text.size()) {
                break;
            }
            if (text[i] == '&') {
                line.Text += '&';
                ++i;
                continue;
            }
            // Only the first mark on a line is kept; later single ampersands just vanish. The
            // marked character is not appended here but by the next pass: "A&bc" records start 1,
            // length 1, and then b joins the text.
            if (line.AccelStart == std::string::npos && text[i] != '\r' && text[i] != '\n') {
                line.AccelStart = line.Text.size();
                line.AccelLength = CodePointLength(text, i);
            }
            continue;
        }
        const std::size_t n = CodePointLength(text, i);
        line.Text.append(text.substr(i, n));
        i += n;
    }
    return lines;
}

char32_t AccelChar(std::string_view caption) {
    // Stopping one byte early means that a trailing ampersand marks nothing.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const QString next = QString::fromUtf8(
            caption.data() + i + 1, static_cast<qsizetype>(CodePointLength(caption, i + 1)));
        const QList<uint> codes = next.toUcs4();
        return codes.isEmpty() ? 0 : char32_t(codes.front());
    }
    return 0;
}

int DrawTextA(HDC dc, const char* text, int count, TRect* rect, unsigned format) {
    if (!dc || !rect) {
        return 0;
    }
    const std::string_view all =
        count < 0 ? std::string_view(text ? text : "") : std::string_view(text, std::size_t(count));
    const bool singleLine = format & DT_SINGLELINE;
    const std::vector<TCaptionLine> lines = SplitCaption(all, !(format & DT_NOPREFIX), singleLine);
    TTextMeasure& measure = CurrentTextMeasure();
    const TFont& font = *dc->Canvas->Font();
    const int lineHeight = measure.LineHeight(font);
    std::vector<int> widths;
    int widest = 0;
    for (const TCaptionLine& line : lines) {
        widths.push_back(measure.LineWidth(font, line.Text));
        widest = std::max(widest, widths.back());
    }
    const int height = lineHeight * static_cast<int>(lines.size());
    // Measuring needs no surface and moves only Right and Bottom. With Left 10, Top 5, widths 30
    // and 42 and line height 12, Right becomes 52, Bottom 29, and 24 is returned.
    if (format & DT_CALCRECT) {
        rect->Right = rect->Left + widest;
        rect->Bottom = rect->Top + height;
        return height;
    }
    TSurface s;
    if (!dc->Canvas->GetSurface(s)) {
        return height;
    }
    int y = rect->Top;
    if (singleLine && (format & DT_VCENTER)) {
        // Top 10, Bottom 40 and line height 12 give y = 19. A line taller than the rectangle
        // starts above Top; several lines always start at Top.
        y = rect->Top + (rect->Height() - lineHeight) / 2;
    } else if (singleLine && (format & DT_BOTTOM)) {
        y = rect->Bottom - lineHeight;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = rect->Left;
        if (format & DT_CENTER) {
            x = rect->Left + (rect->Width() - widths[i]) / 2;
        } else if (format & DT_RIGHT) {
            x = rect->Right - widths[i];
        }
        DrawLine(s, *dc, font, lines[i], x, y, widths[i], lineHeight);
        y += lineHeight;
    }
    dc->Canvas->Changed();
    return height;
}

}  // namespace graphics
