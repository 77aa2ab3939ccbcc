#ifndef TINTARA_FRAMEWORK_FLAGARGUMENTS_H
#define TINTARA_FRAMEWORK_FLAGARGUMENTS_H

#include <maya/MString.h>
#include <maya/MStringArray.h>

// The strings in order with one blank between neighbours; an empty array gives "".
MString joinStrings(const MStringArray& strings);

#endif
