/*
 * Breaks text to a pixel width at places where a Japanese phrase ends. Each existing line is
 * treated by itself: one that fits is returned as it is, a wider one is cut into phrases that are
 * packed greedily, as many to a line as fit. Only a phrase too wide for a whole line is cut
 * between characters. The pieces always join up to the input again, since nothing but line breaks
 * is added.
 */
#include "ui/MessageLines.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace verzano::ui {

namespace {

bool IsHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

bool IsBlank(char32_t c) {
    return c == u' ' || c == 0x3000;
}

// Marks a line may end after: Japanese punctuation and closing brackets.
bool EndsPhrase(char32_t c) {
    return QStringView(u"、。，．！？）」』】〕〉》").contains(QChar(c)) || c == u'/';
}

// Characters a line may not start with: small kana, the prolonged sound mark, iteration marks
// and closing punctuation.
bool MayNotStartLine(char32_t c) {
    return QStringView(u"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーゝゞヽヾ々")
               .contains(QChar(c)) ||
           (EndsPhrase(c) && c != u'/') || QStringView(u",.!?)]}:;").contains(QChar(c));
}

// The ban on `after` is tested first and outweighs every reason to break. Thus を|開 may be parted,
// hiragana being followed by something else, but 開く may not, and nothing is parted before 。 or a
// blank.
bool BreakBetween(char32_t before, char32_t after) {
    if (MayNotStartLine(after) || IsBlank(after)) {
        return false;
    }
    return IsBlank(before) || EndsPhrase(before) || (IsHiragana(before) && !IsHiragana(after));
}

char32_t CodePointAt(const QString& text, qsizetype i) {
    return QStringView(text).mid(i).toUcs4().value(0);
}

// The line cut into phrases, each ending where a line may end.
QStringList Phrases(const QString& line) {
    QStringList phrases;
    qsizetype start = 0;
    char32_t previous = 0;
    // A surrogate pair counts as one step, so no phrase can begin in the middle of a character.
    for (qsizetype i = 0; i < line.size(); i += QChar::isHighSurrogate(line[i].unicode()) ? 2 : 1) {
        const char32_t c = CodePointAt(line, i);
        if (i > 0 && BreakBetween(previous, c)) {
            phrases.append(line.mid(start, i - start));
            start = i;
        }
        previous = c;
    }
    phrases.append(line.mid(start));
    return phrases;
}

// A phrase too wide for a line of its own, cut between characters.
QStringList CutBetweenCharacters(const QString& phrase, const QFontMetrics& metrics, int width) {
    QStringList pieces;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, phrase);
    qsizetype start = 0;
    qsizetype last = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0;
         next = characters.toNextBoundary()) {
        // `last > start` keeps at least one character in each piece, even one wider than `width`;
        // without it an empty piece would be added.
        if (last > start && metrics.horizontalAdvance(phrase.mid(start, next - start)) > width) {
            pieces.append(phrase.mid(start, last - start));
            start = last;
        }
        last = next;
    }
    pieces.append(phrase.mid(start));
    return pieces;
}

QString BreakLine(const QString& line, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(line) <= width) {
        return line;
    }
    QStringList lines;
    QString current;
    for (const QString& phrase : Phrases(line)) {
        if (!current.isEmpty() && metrics.horizontalAdvance(current + phrase) <= width) {
            current += phrase;
            continue;
        }
        if (!current.isEmpty()) {
            lines.append(current);
        }
        current = phrase;
        if (metrics.horizontalAdvance(current) > width) {
            QStringList pieces = CutBetweenCharacters(current, metrics, width);
            // The last piece stays open, so the next phrase can still join it if both fit.
            current = pieces.takeLast();
            lines.append(pieces);
        }
    }
    lines.append(current);
    return lines.join(u'\n');
}

}  // namespace

QString BreakAtPhrases(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        line = BreakLine(line, metrics, width);
    }
    return lines.join(u'\n');
}

}  // namespace verzano::ui
