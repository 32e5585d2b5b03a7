#include "platform/rtl/AnsiCompare.h"

#include <QCollator>
#include <QString>

namespace rtl {

int AnsiCompareText(std::string_view a, std::string_view b) {
    const QString qa = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
    const QString qb = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
    if (QString::compare(qa, qb, Qt::CaseInsensitive) == 0) {
        return 0;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const int order = collator.compare(qa, qb);
    // The collation may call strings equal that differ by more than case (width, for one).
    return order != 0 ? order : QString::compare(qa, qb, Qt::CaseInsensitive);
}

}  // namespace rtl
