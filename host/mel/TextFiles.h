#ifndef MAYAHOST_MEL_TEXTFILES_H
#define MAYAHOST_MEL_TEXTFILES_H

#include <string>

namespace mayahost {

bool isRegularFile(const std::string& path);
// The whole content of a regular file; false (text unchanged) when it cannot be read.
bool readTextFile(const std::string& path, std::string& text);

}  // namespace mayahost

#endif
