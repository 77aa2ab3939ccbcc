#include "framework/MayaPlugin.h"

#include "SceneFixture.h"

#include <maya/MGlobal.h>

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

}  // namespace
