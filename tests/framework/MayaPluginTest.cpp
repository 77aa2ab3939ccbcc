#include "framework/MayaPlugin.h"

#include "SceneFixture.h"
#include "mel/Plugins.h"

#include <maya/MGlobal.h>

#include <regex>
#include <string>
#include <vector>

namespace {

class RecordingPlugin : public MayaPlugin {
public:
    RecordingPlugin() : MayaPlugin(PluginInfo{"Tintara 1.x", "TNP", "1.6.9", "Quillmark Ltd"}) {}
    void registerAll(MFnPlugin&) override { calls.push_back("registerAll"); }
    void deregisterAll(MFnPlugin&) override { calls.push_back("deregisterAll"); }

    std::vector<std::string> calls;
};

using MayaPluginTest = SceneTest;

// Outside a plug-in's entry points the host refuses every registration, so the update check
// command cannot be registered: the base class reports it, still runs registerAll, and on
// unloading leaves the command it does not own alone.
TEST_F(MayaPluginTest, RefusedRegistrationIsReportedAndLoadingGoesOn)
{
    RecordingPlugin plugin;
    testing::internal::CaptureStderr();
    plugin.initialize(MObject());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "registerCommand QM_NewVersionCheck failed: (kFailure): Unexpected Internal Failure\n");

    testing::internal::CaptureStderr();
    plugin.uninitialize(MObject());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"registerAll", "deregisterAll"}));
    int exists = 1;
    MGlobal::executeCommand("exists QM_NewVersionCheck", exists);
    EXPECT_EQ(exists, 0);
}

TEST_F(MayaPluginTest, MessagesCarryTheShortName)
{
    RecordingPlugin plugin;
    plugin.info("loaded");
    plugin.warning("server unreachable");
    EXPECT_EQ(out.str(), "TNP: loaded\n");
    EXPECT_EQ(err.str(), "// Warning: TNP: server unreachable\n");
}

// The host keeps the vendor and the version text of the function set made while loading: the
// version, the module's build date ("Mmm dd yyyy", day padded with a blank) and its build time.
TEST_F(MayaPluginTest, LoadingHandsTheHostVendorAndVersionText)
{
    ASSERT_TRUE(MGlobal::executeCommand("loadPlugin \"" FRAMEWORK_PLUGIN_A "\""));
    mayahost::PluginIdentity identity;
    ASSERT_TRUE(mayahost::loadedPluginIdentity("fwPluginA", identity));
    MGlobal::executeCommand("unloadPlugin fwPluginA");

    EXPECT_EQ(identity.vendor, "Tintara tests");
    const std::regex versionText("1\\.0, (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] [0-9]{4} @ "
                                 "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]");
    EXPECT_TRUE(std::regex_match(identity.version.asChar(), versionText)) << identity.version;
}

}  // namespace
