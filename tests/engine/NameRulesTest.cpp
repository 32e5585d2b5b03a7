#include "engine/NameRules.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

using namespace verzano;

namespace {

std::string QtFolding(const std::string& name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .toCaseFolded()
        .toStdString();
}

std::string Folded(const std::string& name) {
    std::string buffer;
    return std::string(CaseFolded(name, buffer));
}

}  // namespace

// The shortcut for ASCII names and the name given back when nothing folds agree with Qt: every
// character of the basic plane alone and after a letter, and names that mix scripts or are not
// UTF-8.
TEST(NameRules, CaseFoldingAgreesWithQtsForEveryCharacter) {
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) {
            continue;
        }
        const std::string one = QString(QChar(c)).toStdString();
        ASSERT_EQ(Folded(one), QtFolding(one)) << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(Folded("A" + one), QtFolding("A" + one)) << std::hex << static_cast<unsigned>(c);
    }
    for (const std::string name :
         {"議事録", "Ｒｅｐｏｒｔ", "ΣΊΣΥΦΟΣ", "Straße", "見積ABC", "ＡＢＣ資料", "ﬁle", "\xE3\x81",
          "\xE3\x81\x82\xFF", "Ab\x80", "\xED\xA0\x80"}) {
        EXPECT_EQ(Folded(name), QtFolding(name)) << name;
    }
}
