/*
 * Checks that Application::addResourceLocations reads resources.cfg from the current directory.
 * Each setting of each section should become a location of the group named by that section, in
 * file order. A folder that cannot be listed should stop the call with an error that names the
 * folder and the cause. Each test writes its configuration into a folder under the system
 * temporary directory, changes into that folder for the call, and changes back before checking.
 */
#include "app/Application.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
// Returns the archive names of a group's locations in the order the resource group manager lists
// them, so a test can compare them with the order in the file.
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
    // The configuration is looked up by its bare name, so the call runs with the temporary folder
    // as the current directory. The ASSERTs stop the test if either directory change fails.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    Application::addResourceLocations();
    ASSERT_EQ(chdir(before.c_str()), 0);

    const auto alpha = locations("Alpha");
    const auto beta = locations("Beta");
    // Each section gets two settings in file order: a and b go to Alpha, c and d go to Beta,
    // whichever separator each line used.
    EXPECT_EQ(alpha, (std::vector<std::string>{(dir / "a").string(), (dir / "b").string()}));
    EXPECT_EQ(beta, (std::vector<std::string>{(dir / "c").string(), (dir / "d").string()}));
    fs::remove_all(dir);
}

// A folder the list names that cannot be listed is an error that names it
// and says why, before the engine takes it in silence and a later error
// names a missing font or mesh instead.
TEST_F(ResourceLocationsTest, AFolderThatCannotBeListedIsNamedInTheError)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "flickpit-resources-broken-test";
    // The folder is cleared first so links and files left from an earlier run do not make
    // create_symlink fail.
    fs::remove_all(dir);
    fs::create_directories(dir / "good");
    // A link to itself and a pair of links to each other both fail with too many levels of links
    // when followed. The plain file stands for a path that exists but is not a folder.
    fs::create_symlink(dir / "loop", dir / "loop");
    fs::create_symlink(dir / "ping", dir / "pong");
    fs::create_symlink(dir / "pong", dir / "ping");
    std::ofstream(dir / "file") << "not a folder";
    struct Case
    {
        const char* name;
        const char* why;
    };
    const Case cases[] = {
        {"loop", "Too many levels of symbolic links"},
        {"ping", "Too many levels of symbolic links"},
        {"missing", "No such file or directory"},
        {"file", "it is not a folder"},
    };
    const fs::path before = fs::current_path();
    for (const Case& c : cases)
    {
        const std::string folder = (dir / c.name).string();
        {
            std::ofstream cfg(dir / "resources.cfg");
            // The good folder is listed first, so the error is seen to name the broken folder
            // rather than the first setting.
            cfg << "[Broken]\nFileSystem=" << (dir / "good").string() << "\nFileSystem="
                << folder << "\n";
        }
        ASSERT_EQ(chdir(dir.c_str()), 0);
        std::string error;
        try
        {
            Application::addResourceLocations();
        }
        catch (const Ogre::Exception& e)
        {
            // If no exception is thrown, error stays empty and the comparison below fails. Because
            // the catch sits inside the loop, the directory change back still runs after a throw.
            error = e.getDescription();
        }
        ASSERT_EQ(chdir(before.c_str()), 0);
        EXPECT_EQ(error, "the media folder \"" + folder +
                             "\" named in the configuration file \"resources.cfg\" cannot be "
                             "used: " + c.why)
            << c.name;
        // The group is destroyed after each case so the next case starts with no Broken group and
        // nothing the failed call added to it.
        Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup("Broken");
    }
    fs::remove_all(dir);
}
