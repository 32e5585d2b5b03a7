#pragma once

#include <QString>
#include <QUrl>

namespace verzano::ui {

// The user guide beside the program: `programDir` (no trailing separator, the root keeps its own)
// + "/Readme.txt", with one separator between them also for the root.
QString GuidePath(const QString& programDir);

// The maker's information page: `site` (scheme and host) + "/info.php?pf=w&sn=" + the program's
// file name without its folder and its last extension, percent-encoded so that blanks, "&", "#"
// and non-ASCII names reach the page as they are.
QUrl InformationAddress(const QString& site, const QString& programPath);

// The site of the information page this program was built with.
QString InformationSite();

}  // namespace verzano::ui
