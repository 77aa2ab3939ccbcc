#ifndef MAYAHOST_MESHOPS_H
#define MAYAHOST_MESHOPS_H

#include "MeshData.h"
#include "ModifierOp.h"
#include "Node.h"

#include <maya/MDagPath.h>
#include <maya/MSpace.h>
#include <maya/MString.h>
#include <maya/MTypes.h>
#include <maya/MVector.h>
#include <maya/detail/MeshIteratorState.h>
#include <maya/detail/WorldMatrices.h>

class MDGModifier;

namespace mayahost {

// The colour reads give for an unset face-vertex, or for a vertex with no set face-vertex.
inline MColor unsetColour() { return MColor(-1.0f, -1.0f, -1.0f, -1.0f); }

inline MColor faceVertexColour(const ColourSet& set, int faceVertexId)
{
    const auto i = static_cast<size_t>(faceVertexId);
    return set.isSet[i] ? set.colours[i] : unsetColour();
}

// Average of the vertex's set face-vertex colours (channels summed in 32-bit floats in
// ascending face order, each sum then divided by the count), or the unset colour.
MColor vertexColour(const ColourSet& set, const Adjacency& adjacency, int vertex);

// The colour set a read names (null or an empty name: the current one), or null when none.
const ColourSet* colourSetFor(const MeshData* mesh, const MString* name);
ColourSet* colourSetFor(MeshData* mesh, const MString* name);

// The UV of a face-vertex in "map1" (null or empty set name also means "map1").
MStatus faceVertexUV(const MeshData& mesh, int faceVertexId, const MString* uvSet, float2& uv);

// Makes a change now and, when a modifier is given, records it there for undo and redo.
MStatus runChange(std::unique_ptr<ModifierOp> op, MDGModifier* modifier);

// Writes of single face-vertex colours in one colour set, with what they replace.
struct ColourWriteOp : ModifierOp {
    struct Change {
        MColor before;
        MColor after;
    };
    std::shared_ptr<Node> node;
    std::string setName;
    // Per write the face-vertex id, or -1 - id when the face-vertex was unset before; kept apart
    // from the colours so that neither list of a large write outgrows the allocator's reusable
    // blocks.
    std::vector<int> faceVertices;
    std::vector<Change> changes;

    bool fits(const ColourSet& set) const;
    MStatus apply() override;
    MStatus revert() override;
};

// Writes face-vertex colours into a set at once; with a modifier it also keeps what each write
// replaced and records the whole as one change. Callers check every argument first.
class ColourWriter {
public:
    ColourWriter(const std::shared_ptr<Node>& node, ColourSet& set, MDGModifier* modifier, size_t reserve);
    // Inline: it runs once per face-vertex written.
    void write(int faceVertexId, const MColor& colour)
    {
        const auto fv = static_cast<size_t>(faceVertexId);
        if (op_) {
            op_->faceVertices.push_back(set_.isSet[fv] ? faceVertexId : -1 - faceVertexId);
            op_->changes.push_back({set_.colours[fv], colour});
        }
        set_.colours[fv] = colour;
        set_.isSet[fv] = 1;
    }
    // Hands the recorded change to the modifier.
    void finish();

private:
    ColourSet& set_;
    MDGModifier* modifier_;
    std::unique_ptr<ColourWriteOp> op_;
};

// Colour-set list changes: create, delete, rename, make current.
struct ColourSetListOp : ModifierOp {
    enum Kind { Create, Delete, Rename, MakeCurrent } kind = MakeCurrent;
    std::shared_ptr<Node> node;
    std::string name, newName;
    ColourSet removed;   // Delete: the set taken out
    size_t position = 0;  // Create/Delete: where the set sits in the list
    std::string currentBefore, currentAfter;

    MStatus apply() override;
    MStatus revert() override;
};

// A point or normal in the requested space along the path (object space when kObject), through
// the matrices kept for that path.
MPoint toSpace(const MPoint& point, const WorldMatrices& matrices, const MDagPath& path, MSpace::Space space);
MVector normalToSpace(const MVector& normal, const WorldMatrices& matrices, const MDagPath& path, MSpace::Space space);
// The same along an iterator's path.
inline MPoint toSpace(const MPoint& point, const MeshIteratorState& state, MSpace::Space space)
{
    return toSpace(point, state.matrices(), state.path(), space);
}
inline MVector normalToSpace(const MVector& normal, const MeshIteratorState& state, MSpace::Space space)
{
    return normalToSpace(normal, state.matrices(), state.path(), space);
}

// The mesh data of a mesh node, or null.
MeshData* meshOf(const MObject& node);

// Host helper for the primitives and the OBJ import: a mesh as MFnMesh::create makes it, with
// the transform and shape named as asked (uniquely), and UVs of "map1" given per face-vertex
// (both lists empty for none). Returns the transform, or the null object on bad data.
MObject createMesh(const std::vector<MPoint>& points, const std::vector<int>& counts, const std::vector<int>& connects,
                   const std::vector<float>& us, const std::vector<float>& vs, const std::string& transformName,
                   const std::string& shapeName, MStatus* status = nullptr);

}  // namespace mayahost

#endif
