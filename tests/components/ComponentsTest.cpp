// The unit's place in the designer: registration, stored properties, ownership of the inner walker.
#include "components/SearchFile.h"
#include "platform/classes/Palette.h"

#include <gtest/gtest.h>

using classes::TPropValue;
using Stored = std::vector<std::pair<std::string_view, TPropValue>>;

TEST(SearchFileUnit, RegistersBothComponentsOnItsPalettePage) {
    components::Register();
    const auto classes = classes::PaletteClasses("Halvori");
    // The entries are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0]->ClassName, "TSearchDir");
    EXPECT_EQ(classes[1]->ClassName, "TSearchFile");

    // The designer makes instances from the palette for a form that owns them.
    classes::TComponent form(nullptr);
    classes::TComponent* walker = classes[0]->Create(&form);
    classes::TComponent* finder = classes[1]->Create(&form);
    // Still two, although making the finder also makes a walker: that one is counted by the
    // finder, as checked below, and not by the form.
    EXPECT_EQ(form.ComponentCount(), 2);
    EXPECT_NE(dynamic_cast<components::TSearchDir*>(walker), nullptr);
    // Class descriptions are compared by address, so the instance must report the very ClassInfo
    // object of its class.
    EXPECT_EQ(&finder->ClassType(), &components::TSearchFile::ClassInfo);
    // The finder owns its own walker.
    ASSERT_EQ(finder->ComponentCount(), 1);
    EXPECT_NE(dynamic_cast<components::TSearchDir*>(finder->Components(0)), nullptr);
}

TEST(SearchFileUnit, FormFilesStoreStringsAlwaysAndOtherPropertiesWhenChanged) {
    components::TSearchDir walker(nullptr);
    // BaseDir is stored although it is empty and was never set.
    EXPECT_EQ(classes::StoredProperties(walker), (Stored{{"BaseDir", TPropValue(std::string())}}));
    walker.SetBaseDir("D:/");
    EXPECT_EQ(classes::StoredProperties(walker),
              (Stored{{"BaseDir", TPropValue(std::string("D:/"))}}));

    components::TSearchFile finder(nullptr);
    // Recursive is missing as long as it is unchanged, while both strings are there.
    EXPECT_EQ(classes::StoredProperties(finder),
              (Stored{{"Directory", TPropValue(std::string())},
                      {"SearchName", TPropValue(std::string())}}));
    finder.SetRecursive(true);
    finder.SetSearchName("*.txt");
    // The comparison covers the order too: Recursive takes its place between the strings, not at
    // the end where a late change might put it.
    EXPECT_EQ(classes::StoredProperties(finder),
              (Stored{{"Directory", TPropValue(std::string())},
                      {"Recursive", TPropValue(true)},
                      {"SearchName", TPropValue(std::string("*.txt"))}}));
}
