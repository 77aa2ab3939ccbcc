#ifndef TINTARA_TESTS_HOST_SCENEFIXTURE_H
#define TINTARA_TESTS_HOST_SCENEFIXTURE_H

#include "Scene.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MObject.h>

#include <gtest/gtest.h>

#include <sstream>

// Every host test starts from an empty scene, with the message streams captured.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mayahost::Scene::instance().reset();
        mayahost::Scene::instance().out = &out;
        mayahost::Scene::instance().err = &err;
    }
    void TearDown() override { mayahost::Scene::instance().reset(); }

    static MObject create(const char* type, const char* name = "", const MObject& parent = MObject::kNullObj)
    {
        MFnDagNode dag;
        if (mayahost::Scene::instance().findType(type)->isDag) return dag.create(type, name, parent);
        MFnDependencyNode dep;
        return dep.create(type, name);
    }
    static MDagPath pathTo(const MObject& node)
    {
        MDagPath path;
        MDagPath::getAPathTo(node, path);
        return path;
    }

    std::ostringstream out;
    std::ostringstream err;
};

#endif
