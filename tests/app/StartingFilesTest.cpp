/*
 * Checks the test for files the program needs at startup, against temporary directories that hold
 * a chosen mix of settings and content catalogue. A helper lays out each directory and returns the
 * list of complaints, which is empty when the program can start.
 */
#include "app/StartingFiles.h"

#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/Files.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A program directory laid out as the build lays it out, less what each case takes away.
struct Layout {
    const char* settings; ///< The settings file's bytes; null for none.
    bool hasCatalogue;
};

std::vector<std::string> MissingFrom(const Files::TemporaryDirectory& directory, const Layout& layout) {
    if (layout.settings) {
        // Null writes no file, while an empty string writes a file of zero bytes, which is a
        // separate case below.
        Files::Replace(directory.Path() / "settings.json", layout.settings);
    }
    if (layout.hasCatalogue) {
        Files::Replace(directory.Path() / "content/catalogue.json", "{}");
    }
    return StartingFiles::Missing(directory.Path());
}

TEST(StartingFilesTest, NamesEachMissingFileByItsPath) {
    {
        Files::TemporaryDirectory whole;
        EXPECT_THAT(MissingFrom(whole, {R"({"saveKey": "k"})", true}), IsEmpty());
    }
    {
        Files::TemporaryDirectory bare;
        const std::string settings = (bare.Path() / "settings.json").string();
        const std::string catalogue = (bare.Path() / "content/catalogue.json").string();
        // With both files gone there are two complaints, settings first, each giving the full
        // path.
        EXPECT_THAT(MissingFrom(bare, {nullptr, false}),
                    ElementsAre(HasSubstr(settings + " is missing"), HasSubstr("there is no " + catalogue)));
    }
    {
        Files::TemporaryDirectory noPack;
        EXPECT_THAT(MissingFrom(noPack, {"{}", false}), ElementsAre(HasSubstr("content pack is missing")));
    }
}

TEST(StartingFilesTest, RefusesSettingsThatAreNotAnObject) {
    // Covers an empty file, an array, a cut-off object and a valid JSON null; the catalogue is
    // present, so the settings complaint stands alone.
    for (const char* settings : {"", "[1, 2]", "{\"saveKey\": ", "null"}) {
        Files::TemporaryDirectory directory;
        EXPECT_THAT(MissingFrom(directory, {settings, true}), ElementsAre(HasSubstr("does not hold a JSON object")))
            << settings;
    }
}

TEST(StartingFilesTest, ACatalogueThatIsAFolderIsMissing) {
    Files::TemporaryDirectory directory;
    std::filesystem::create_directories(directory.Path() / "content/catalogue.json");
    // The layout leaves the catalogue out so that the helper does not write over the folder; a
    // check for mere existence would accept it.
    EXPECT_THAT(MissingFrom(directory, {"{}", false}), ElementsAre(HasSubstr("content pack is missing")));
}

} // namespace
} // namespace Velmora
