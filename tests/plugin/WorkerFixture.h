#ifndef TINTARA_TESTS_PLUGIN_WORKERFIXTURE_H
#define TINTARA_TESTS_PLUGIN_WORKERFIXTURE_H

// A command object over the 2x2 plane of SceneTest, with jobs filled by hand, for running one
// worker of QM_VertexPolyColour at a time.

#include "plugin/VertexPolyColourCommand.h"

#include "../colour/ColourLists.h"
#include "SceneFixture.h"
#include "mel/Interpreter.h"

#include <maya/MFnSingleIndexedComponent.h>

class WorkerTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        transform = makePlane();
        mesh = new MeshData(shapePath(transform));
        command.meshes.push_back(mesh);
        MPxCommand::clearResult();
    }
    void TearDown() override
    {
        MPxCommand::clearResult();
        SceneTest::TearDown();
    }

    // A job of the plane whose source and destination lists both hold colours. componentType
    // MFn::kInvalid makes a whole-mesh job (null component).
    VertexColourJob& addJob(const MColorArray& colours, MFn::Type componentType = MFn::kInvalid)
    {
        VertexColourJob* job = new VertexColourJob(mesh);
        if (componentType != MFn::kInvalid) {
            MFnSingleIndexedComponent fn;
            job->component = fn.create(componentType);
        }
        job->srcColors = colours;
        job->dstColors = colours;
        command.jobs.push_back(job);
        return *job;
    }

    // The result the workers appended to.
    static const mayahost::CommandResult& result() { return mayahost::Interpreter::instance().currentResult(); }

    MObject transform;
    MeshData* mesh = nullptr;  // owned by command
    VertexPolyColourCommand command;
};

#endif
