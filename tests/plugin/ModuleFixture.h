#ifndef TINTARA_TESTS_PLUGIN_MODULEFIXTURE_H
#define TINTARA_TESTS_PLUGIN_MODULEFIXTURE_H

// Tests that drive the plug-in module itself, loaded as the host loads it, through the command
// language.

#include "SceneFixture.h"

#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

class ModuleTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(MGlobal::executeCommand("loadPlugin \"" TINTARA_MODULE "\""));
    }
    // Colour nodes go first: a node type with nodes left is not deregistered.
    void TearDown() override
    {
        MGlobal::executeCommand("flushUndo");
        MStringArray nodes;
        MGlobal::executeCommand("ls -type QM_TNP_PolyColourNode", nodes);
        for (unsigned int i = 0; i < nodes.length(); ++i) MGlobal::executeCommand(MString("delete ") + nodes[i]);
        MGlobal::executeCommand("unloadPlugin Tintara");
        SceneTest::TearDown();
    }
};

#endif
