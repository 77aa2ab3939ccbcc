#ifndef MAYAHOST_MSPACE_H
#define MAYAHOST_MSPACE_H

// Coordinate spaces. kObject is the space of a shape's own points; kWorld applies the
// product of the transforms above the shape along its DAG path.
class MSpace {
public:
    enum Space { kInvalid = 0, kTransform = 1, kPreTransform = 2, kPostTransform = 3, kWorld = 4, kObject = kPreTransform };
};

#endif
