#pragma once

#include "i18n/Locale.h"

namespace verzano::i18n {

// Installs Qt's own translations of its dialogs, context menus and buttons (the "qtbase" catalogue
// of Qt's translations folder) for `language` into the running application. English needs none.
// Returns whether the catalogue was found and installed: without it Qt's dialogs stay English.
bool InstallQtTranslations(Language language);

}  // namespace verzano::i18n
