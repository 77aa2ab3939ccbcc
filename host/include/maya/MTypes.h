#ifndef MAYAHOST_MTYPES_H
#define MAYAHOST_MTYPES_H

// Small fixed-size array types of the API.
typedef int int2[2];
typedef float float2[2];
typedef double double3[3];

#endif
