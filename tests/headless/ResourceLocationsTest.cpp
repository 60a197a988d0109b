#include "app/Application.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
std::vector<std::string> locations(const std::string& group)
{
    std::vector<std::string> names;
    for (const auto& loc : Ogre::ResourceGroupManager::getSingleton().getResourceLocationList(group))
        names.push_back(loc.archive->getName());
    return names;
}
} // namespace

using ResourceLocationsTest = HeadlessOgreTest;

TEST_F(ResourceLocationsTest, EverySettingOfEverySectionBecomesALocationOfItsGroup)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "flickpit-resources-test";
    fs::create_directories(dir);
    for (const char* sub : {"a", "b", "c", "d"})
        fs::create_directories(dir / sub);
    {
        // Every separator the reader accepts: equals, colon and tab.
        std::ofstream cfg(dir / "resources.cfg");
        cfg << "[Alpha]\n"
               "FileSystem=" << (dir / "a").string() << "\n"
               "FileSystem:" << (dir / "b").string() << "\n"
               "[Beta]\n"
               "FileSystem\t" << (dir / "c").string() << "\n"
               "FileSystem = " << (dir / "d").string() << "\n";
    }
    const fs::path before = fs::current_path();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    Application::addResourceLocations();
    ASSERT_EQ(chdir(before.c_str()), 0);

    const auto alpha = locations("Alpha");
    const auto beta = locations("Beta");
    EXPECT_EQ(alpha, (std::vector<std::string>{(dir / "a").string(), (dir / "b").string()}));
    EXPECT_EQ(beta, (std::vector<std::string>{(dir / "c").string(), (dir / "d").string()}));
    fs::remove_all(dir);
}
