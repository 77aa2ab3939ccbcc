#include "plugin/VertexColourPlugin.h"

#include "SceneFixture.h"
#include "mel/Plugins.h"

#include <maya/MGlobal.h>

#include <dlfcn.h>

#include <regex>

namespace {

using VertexColourPluginTest = SceneTest;

const PluginInfo kInfo{"Tintara 1.x", "TNP", "1.6.9", "Quillmark Ltd"};

// Outside a plug-in's entry point the host refuses every registration, which shows each
// attempt: every failure is reported and the next registration still runs; the command and
// the node type are attempted once per object, the interface script every time.
TEST_F(VertexColourPluginTest, EachRegistrationIsAttemptedOnceAndFailuresAreReported)
{
    VertexColourPlugin plugin(kInfo);
    MObject object;
    MFnPlugin functionSet(object);
    const char* failure = ": (kFailure): Unexpected Internal Failure\n";

    testing::internal::CaptureStderr();
    plugin.registerAll(functionSet);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("registerCommand VertexPolyColour failed") + failure +
                                                          "registerNode QM_TNP_PolyColourNode failed" + failure +
                                                          "registerUIScripts" + failure);
    testing::internal::CaptureStderr();
    plugin.registerAll(functionSet);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("registerUIScripts") + failure);

    // What failed to register is still deregistered, the node type first, and only once.
    testing::internal::CaptureStderr();
    plugin.deregisterAll(functionSet);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("deregisterNode QM_TNP_PolyColourNode failed") + failure +
                  "deregisterCommand QM_VertexPolyColour failed" + failure);
    testing::internal::CaptureStderr();
    plugin.deregisterAll(functionSet);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Loading the module registers the command, the node type and the interface script under the
// product's vendor and version; unloading takes the command and node type back.
TEST_F(VertexColourPluginTest, ModuleLoadsWithItsIdentityAndUnloads)
{
    testing::internal::CaptureStderr();
    ASSERT_TRUE(MGlobal::executeCommand("loadPlugin \"" TINTARA_MODULE "\""));
    mayahost::PluginIdentity identity;
    ASSERT_TRUE(mayahost::loadedPluginIdentity("Tintara", identity));
    int commandExists = 0;
    MGlobal::executeCommand("exists QM_VertexPolyColour", commandExists);
    MString node;
    const MStatus nodeMade = MGlobal::executeCommand("createNode QM_TNP_PolyColourNode", node);
    MGlobal::executeCommand("delete " + node);
    ASSERT_TRUE(MGlobal::executeCommand("unloadPlugin Tintara"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    EXPECT_EQ(identity.vendor, "Quillmark Ltd");
    EXPECT_TRUE(std::regex_match(identity.version.asChar(), std::regex("1\\.6\\.9, .+ @ .+"))) << identity.version;
    EXPECT_EQ(identity.ui.creationProc, "source QM_Tintara;");
    EXPECT_EQ(identity.ui.deletionProc, "");
    EXPECT_EQ(commandExists, 1);
    EXPECT_EQ(nodeMade, MStatus::kSuccess);
    EXPECT_EQ(node, "QM_TNP_PolyColourNode1");
    MGlobal::executeCommand("exists QM_VertexPolyColour", commandExists);
    EXPECT_EQ(commandExists, 0);
}

// The entry points called straight, outside a load, where the host refuses every registration:
// unloading before loading does nothing, loading succeeds whatever failed, and the object it
// made is unloaded once.
TEST_F(VertexColourPluginTest, EntryPointsSucceedWhateverFailed)
{
    void* module = dlopen(TINTARA_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using EntryPoint = MStatus (*)(MObject);
    const auto initialize = reinterpret_cast<EntryPoint>(dlsym(module, "initializePlugin"));
    const auto uninitialize = reinterpret_cast<EntryPoint>(dlsym(module, "uninitializePlugin"));
    ASSERT_NE(initialize, nullptr);
    ASSERT_NE(uninitialize, nullptr);

    testing::internal::CaptureStderr();
    EXPECT_EQ(uninitialize(MObject()), MStatus::kSuccess);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    EXPECT_EQ(initialize(MObject()), MStatus::kSuccess);
    const std::string loading = testing::internal::GetCapturedStderr();
    EXPECT_NE(loading.find("registerCommand VertexPolyColour failed"), std::string::npos) << loading;
    EXPECT_NE(loading.find("registerUIScripts"), std::string::npos) << loading;

    testing::internal::CaptureStderr();
    EXPECT_EQ(uninitialize(MObject()), MStatus::kSuccess);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("deregisterCommand QM_VertexPolyColour failed"),
              std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_EQ(uninitialize(MObject()), MStatus::kSuccess);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    dlclose(module);
}

}  // namespace
