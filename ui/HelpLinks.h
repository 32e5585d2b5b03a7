#pragma once

#include <QString>
#include <QUrl>

namespace verzano::ui {

// The user guide beside the program: `programDir` (no trailing separator, the root keeps its own)
// + "/Readme.txt", with one separator between them also for the root.
QString GuidePath(const QString& programDir);

// The guide the Help menu opens: the one beside the program when it is there (a build tree, a
// program copied with its guide), else the installed one in `docsDir`, which is relative to the
// program's folder unless absolute; when neither exists, the one beside the program.
QString FindGuide(const QString& programDir, const QString& docsDir);

// Where an installation keeps the guide, relative to the program's folder.
QString InstalledDocsDir();

// The maker's information page: `site` (scheme and host) + "/info.php?pf=w&sn=" + the program's
// file name without its folder and its last extension, percent-encoded so that blanks, "&", "#"
// and non-ASCII names reach the page as they are.
QUrl InformationAddress(const QString& site, const QString& programPath);

// The site of the information page this program was built with.
QString InformationSite();

}  // namespace verzano::ui
