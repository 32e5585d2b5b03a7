/*
 * Works out where the user guide lies and builds the address of the information page. FindGuide
 * prefers the guide beside the program and then tries the documentation directory; the two
 * built-in values come from build-time macros.
 */
#include "ui/HelpLinks.h"

#include <QDir>
#include <QFileInfo>

namespace verzano::ui {

QString GuidePath(const QString& programDir) {
    // The root keeps its separator: a second one would make "//Readme.txt", which a URL reads as
    // the host "readme.txt".
    const bool separated = programDir.endsWith(u'/');
    return programDir + (separated ? QStringLiteral("Readme.txt") : QStringLiteral("/Readme.txt"));
}

QString FindGuide(const QString& programDir, const QString& docsDir) {
    const QString beside = GuidePath(programDir);
    if (QFileInfo(beside).isFile()) {
        return beside;
    }
    // A relative docsDir is taken from programDir: "/usr/bin" with "../share/doc" gives
    // "/usr/share/doc/Readme.txt". An absolute one is used as it is.
    const QString installed = QDir::cleanPath(QDir(programDir).filePath(docsDir) + "/Readme.txt");
    // When neither file exists the path beside the program is returned, so a result does not prove
    // the file is there.
    return QFileInfo(installed).isFile() ? installed : beside;
}

QString InstalledDocsDir() {
    return QStringLiteral(VERZANO_DOCS_DIR);
}

QUrl InformationAddress(const QString& site, const QString& programPath) {
    const QString fileName = QFileInfo(programPath).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Only the last extension goes: "a.b.exe" becomes "a.b".
    const QString name = dot < 0 ? fileName : fileName.left(dot);
    // Encoding keeps a "&" in the name from starting another parameter.
    const QByteArray address = site.toUtf8() + "/info.php?pf=w&sn=" + QUrl::toPercentEncoding(name);
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString InformationSite() {
    return QStringLiteral(VERZANO_INFO_SITE);
}

}  // namespace verzano::ui
