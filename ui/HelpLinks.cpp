#include "HelpLinks.h"

#include <QFileInfo>

namespace verzano::ui {

QString GuidePath(const QString& programDir) {
    // The root is "/" already; the guide's own separator comes after it all the same.
    return programDir + QStringLiteral("/Readme.txt");
}

QUrl InformationAddress(const QString& site, const QString& programPath) {
    const QString fileName = QFileInfo(programPath).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString name = dot < 0 ? fileName : fileName.left(dot);
    const QByteArray address = site.toUtf8() + "/info.php?pf=w&sn=" + QUrl::toPercentEncoding(name);
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString InformationSite() {
    return QStringLiteral(VERZANO_INFO_SITE);
}

}  // namespace verzano::ui
