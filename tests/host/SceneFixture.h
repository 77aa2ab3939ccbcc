#ifndef TINTARA_TESTS_HOST_SCENEFIXTURE_H
#define TINTARA_TESTS_HOST_SCENEFIXTURE_H

#include "Scene.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MObject.h>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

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

    // A plane of 2x2 quads on XZ, numbered as the host's polyPlane numbers them: vertex (i, j)
    // is j*3+i, face (i, j) is j*2+i with corners (i,j), (i+1,j), (i+1,j+1), (i,j+1).
    static MObject makePlane(const MObject& parent = MObject::kNullObj)
    {
        MPointArray points;
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i) points.append(MPoint(-0.5 + 0.5 * i, 0.0, 0.5 - 0.5 * j));
        MIntArray counts(4, 4), connects;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                for (int v : {j * 3 + i, j * 3 + i + 1, (j + 1) * 3 + i + 1, (j + 1) * 3 + i}) connects.append(v);
        MFnMesh fn;
        return fn.create(9, 4, points, counts, connects, parent);
    }
    // A single-indexed component of that kind holding the elements in the order given.
    static MObject component(MFn::Type kind, const std::vector<int>& elements)
    {
        MFnSingleIndexedComponent fn;
        MObject c = fn.create(kind);
        for (int e : elements) fn.addElement(e);
        return c;
    }
    // The plane's shape below the transform makePlane returned.
    static MDagPath shapePath(const MObject& transform)
    {
        MDagPath path = pathTo(transform);
        path.extendToShape();
        return path;
    }

    std::ostringstream out;
    std::ostringstream err;
};

#endif
