#pragma once

#include "i18n/Messages.h"

namespace verzano::test {

// Messages in `language` while it lives, as a front end would choose it; the language before
// comes back afterwards.
class ScopedLanguage {
  public:
    explicit ScopedLanguage(i18n::Language language) : previous_(i18n::CurrentLanguage()) {
        i18n::UseLanguage(language);
    }
    ~ScopedLanguage() { i18n::UseLanguage(previous_); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

  private:
    i18n::Language previous_;
};

}  // namespace verzano::test
